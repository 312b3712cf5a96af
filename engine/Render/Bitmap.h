#pragma once

#include "engine/Core/Math.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Vektal {

/// Pixels in memory: rows from the top, four bytes of straight-alpha RGBA each.
struct Bitmap {
    static constexpr int Channels = 4;
    static constexpr int DefaultJpegQuality = 85;

    /// From the bytes of a PNG or JPEG file; none if they are neither, or the picture is too large for a texture.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    [[nodiscard]] std::string EncodePng() const;
    [[nodiscard]] std::string EncodeJpeg(int quality = DefaultJpegQuality) const;
    /// As JPEG if the name ends in ".jpg" or ".jpeg", else as PNG. Throws if it cannot be written.
    void Save(const std::filesystem::path& file) const;
    [[nodiscard]] Bitmap Cropped(int left, int top, int newWidth, int newHeight) const;
    /// The next smaller level of a texture, as a GPU makes it: half the size, rounded down but never under one pixel,
    /// each new pixel filtered bilinearly from the old ones at its centre. On even sides that is the mean of two by
    /// two.
    [[nodiscard]] Bitmap Halved() const;
    /// Each colour multiplied by its alpha, as blending on the GPU wants it.
    void Premultiply();
    [[nodiscard]] Color At(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace Vektal
