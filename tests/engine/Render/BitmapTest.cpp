#include "engine/Render/Bitmap.h"

#include <gtest/gtest.h>
#include <png.h>

namespace Vektal {
namespace {

/// A PNG file of `pixels`, written in one of libpng's formats.
std::string Png(int width, int height, png_uint_32 format, const std::vector<std::uint8_t>& pixels,
                const std::vector<std::uint8_t>& colormap = {}) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = format;
    image.colormap_entries = static_cast<png_uint_32>(colormap.size() / Bitmap::Channels);
    png_alloc_size_t size = 0;
    const void* map = colormap.empty() ? nullptr : colormap.data();
    EXPECT_NE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, map), 0);
    std::string bytes(size, '\0');
    EXPECT_NE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, map), 0);
    return bytes;
}

TEST(BitmapTest, EveryKindOfPngDecodesToStraightRgba) {
    // Two pixels: opaque orange, and white at a quarter of alpha (grey at a quarter in the formats without colour).
    const std::vector<std::uint8_t> orange{255, 128, 0, 255, 255, 255, 255, 64};
    const std::vector<std::uint8_t> grey{128, 255, 255, 64};
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases{
        {Png(2, 1, PNG_FORMAT_RGBA, orange), orange},
        {Png(2, 1, PNG_FORMAT_RGB, {255, 128, 0, 255, 255, 255}), {255, 128, 0, 255, 255, 255, 255, 255}},
        {Png(2, 1, PNG_FORMAT_GA, grey), {128, 128, 128, 255, 255, 255, 255, 64}},
        {Png(2, 1, PNG_FORMAT_GRAY, {128, 255}), {128, 128, 128, 255, 255, 255, 255, 255}},
        {Png(2, 1, PNG_FORMAT_RGBA_COLORMAP, {1, 0}, orange), {255, 255, 255, 64, 255, 128, 0, 255}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::optional<Bitmap> decoded = Bitmap::Decode(cases[i].first);
        ASSERT_TRUE(decoded) << "case " << i;
        EXPECT_EQ(decoded->width, 2);
        EXPECT_EQ(decoded->height, 1);
        EXPECT_EQ(decoded->pixels, cases[i].second) << "case " << i;
    }
}

TEST(BitmapTest, RefusesWhatIsNoPictureOrTooLargeForATexture) {
    const std::string good = Png(1, 1, PNG_FORMAT_RGBA, {1, 2, 3, 4});
    // The same file claiming a width of 9000 pixels in its header.
    std::string wide = good;
    wide.replace(16, 4, std::string("\0\0\x23\x28", 4));
    for (const std::string& bytes :
         {std::string(), std::string("not a picture"), good.substr(0, good.size() / 2), wide}) {
        EXPECT_FALSE(Bitmap::Decode(bytes));
    }
    EXPECT_TRUE(Bitmap::Decode(good));
    // A JPEG still goes through the image library.
    EXPECT_TRUE(Bitmap::Decode(Bitmap{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 200)}.EncodeJpeg()));
}

} // namespace
} // namespace Vektal
