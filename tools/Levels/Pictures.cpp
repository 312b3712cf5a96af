/*
 * Draws simple shapes into bitmaps held as rows of pixels, one byte a channel, and shrinks and
 * joins such bitmaps. Blank and DrawLine both draw through FillRect, which sets each pixel through
 * Set, so the clipping at the edges and the change from float to byte happen in one place. Shrunk
 * and Paste work on the bytes themselves and keep their own bounds.
 */
#include "tools/Levels/Pictures.h"

namespace Vektal::Pictures {

namespace {

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

void Set(Bitmap& bitmap, int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) {
        return;
    }
    // The old pixel is replaced, alpha too, with no blending.
    auto* pixel = &bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * Bitmap::Channels];
    pixel[0] = Byte(color.r);
    pixel[1] = Byte(color.g);
    pixel[2] = Byte(color.b);
    pixel[3] = Byte(color.a);
}

} // namespace

Bitmap Blank(int width, int height, Color color) {
    Bitmap bitmap{width, height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * Bitmap::Channels)};
    FillRect(bitmap, 0, 0, width, height, color);
    return bitmap;
}

void FillRect(Bitmap& bitmap, int left, int top, int width, int height, Color color) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            Set(bitmap, x, y, color);
        }
    }
}

void DrawLine(Bitmap& bitmap, Vec2 from, Vec2 to, Color color, int thickness) {
    const float length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    // One step more than the longer side in pixels, so that neighbouring points never leave a gap.
    // It also keeps the divisor above zero when both ends are the same point.
    const auto steps = static_cast<int>(std::ceil(length)) + 1;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const auto x = static_cast<int>(std::lround(from.x + (to.x - from.x) * t));
        const auto y = static_cast<int>(std::lround(from.y + (to.y - from.y) * t));
        // The square is centred on the point: thickness 3 covers x - 1 to x + 1, thickness 2
        // covers x - 1 and x.
        FillRect(bitmap, x - thickness / 2, y - thickness / 2, thickness, thickness, color);
    }
}

Bitmap Shrunk(const Bitmap& bitmap, int factor) {
    // Whole blocks only: 10 pixels by a factor of 3 give 3, and the last column is not read. The
    // factor must be above zero.
    Bitmap small{bitmap.width / factor, bitmap.height / factor, {}};
    small.pixels.resize(static_cast<std::size_t>(small.width) * small.height * Bitmap::Channels);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int channel = 0; channel < Bitmap::Channels; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    for (int dx = 0; dx < factor; ++dx) {
                        const auto index =
                            (static_cast<std::size_t>(y * factor + dy) * bitmap.width + x * factor + dx) *
                                Bitmap::Channels +
                            channel;
                        sum += bitmap.pixels[index];
                    }
                }
                small.pixels[(static_cast<std::size_t>(y) * small.width + x) * Bitmap::Channels + channel] =
                    static_cast<std::uint8_t>(sum / (factor * factor));
            }
        }
    }
    return small;
}

void Paste(Bitmap& sheet, const Bitmap& picture, int left, int top) {
    for (int y = 0; y < picture.height && top + y < sheet.height; ++y) {
        for (int x = 0; x < picture.width && left + x < sheet.width; ++x) {
            // The loop conditions stop at the right and bottom edges, but a negative left or top
            // must skip ahead: with left at -2, copying starts at column 2 of the picture.
            if (left + x < 0 || top + y < 0) {
                continue;
            }
            std::copy_n(&picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * Bitmap::Channels],
                        Bitmap::Channels,
                        &sheet.pixels[(static_cast<std::size_t>(top + y) * sheet.width + left + x) * Bitmap::Channels]);
        }
    }
}

} // namespace Vektal::Pictures
