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

TEST(BitmapTest, HalvingFiltersAsAGpuMakesTheNextLevel) {
    // Opaque rows with only red set: the other channels follow the same rule.
    const auto row = [](std::vector<std::uint8_t> reds) {
        Bitmap bitmap{static_cast<int>(reds.size()), 1, {}};
        for (const std::uint8_t red : reds) {
            bitmap.pixels.insert(bitmap.pixels.end(), {red, 0, 0, 255});
        }
        return bitmap;
    };
    const std::vector<std::pair<Bitmap, Bitmap>> cases{
        // The mean of two by two, to the nearest step with halves up.
        {{2, 2, {0, 0, 0, 0, 255, 255, 255, 255, 10, 20, 30, 40, 11, 21, 31, 41}}, {1, 1, {69, 74, 79, 84}}},
        {row({10, 20, 100, 201}), row({15, 151})},
        // An odd side samples between pixels: a quarter and three quarters of its neighbours.
        {row({0, 100, 40, 200, 0}), row({75, 150})},
        {row({7, 90, 30}), row({90})},
        // A side of one stays one.
        {row({42}), row({42})},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Bitmap half = cases[i].first.Halved();
        EXPECT_EQ(half.width, cases[i].second.width) << "case " << i;
        EXPECT_EQ(half.height, cases[i].second.height) << "case " << i;
        EXPECT_EQ(half.pixels, cases[i].second.pixels) << "case " << i;
    }
}

TEST(BitmapTest, PremultipliesOnlyWhereThereIsAlpha) {
    Bitmap opaque{1, 1, {200, 100, 50, 255}};
    opaque.Premultiply();
    EXPECT_EQ(opaque.pixels, (std::vector<std::uint8_t>{200, 100, 50, 255}));
    Bitmap mixed{2, 1, {200, 100, 50, 255, 200, 100, 50, 0}};
    mixed.Premultiply();
    EXPECT_EQ(mixed.pixels, (std::vector<std::uint8_t>{200, 100, 50, 255, 0, 0, 0, 0}));
}

} // namespace
} // namespace Vektal
