#pragma once

#include "engine/Render/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vektal {

/// What the GPU needs to know to load one texture, which it does when the texture is first drawn. Shared by the
/// sprites cut from it.
struct Texture : std::enable_shared_from_this<Texture> {
    /// Reads `resource`; throws if it is missing or broken.
    [[nodiscard]] Bitmap Load() const;
    /// `Load` in two steps, the second of which may run on any thread: what reads the bytes of `resource`, which
    /// finds the file now, and the picture that it reads, which throws if there is none.
    [[nodiscard]] std::function<std::optional<std::string>()> Reader() const;
    [[nodiscard]] Bitmap Decode(const std::function<std::optional<std::string>()>& read) const;

    /// The resource that holds the picture; empty when `bitmap` does.
    std::string resource;
    Bitmap bitmap;
    bool repeats = false;
    /// Drawn at one size, the one at which it first shows, as a map's ground is: nothing of it is kept on the GPU for
    /// drawing it larger.
    bool still = false;
    /// One byte for each pixel, the distance to a glyph's edge, in place of RGBA.
    bool isDistanceField = false;
    /// Raised when the pixels change.
    int revision = 0;
};

} // namespace Vektal
