#pragma once

#include <optional>
#include <string_view>

namespace Vektal {

/// A component with clips of its own, such as a skeleton, that an animator's states can `play`.
class IClipHost {
public:
    virtual ~IClipHost() = default;

    /// In seconds; empty if it has no such clip.
    [[nodiscard]] virtual std::optional<float> ClipLength(std::string_view clip) const = 0;
    /// Starts the clip from its beginning, blending over from what it showed before. The host advances it.
    virtual void PlayClip(std::string_view clip, bool loop, float speed, float fadeSeconds) = 0;
};

} // namespace Vektal
