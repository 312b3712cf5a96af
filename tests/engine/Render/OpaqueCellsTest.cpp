#include "engine/Render/Gpu/GpuTextures.h"

#include <gtest/gtest.h>

namespace Vektal {
namespace {

using OpaqueCells = GpuTextures::OpaqueCells;

/// An opaque picture with a clear texel at each of `clear`.
Bitmap OpaqueWithHoles(int width, int height, const std::vector<glm::ivec2>& clear) {
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
    for (const glm::ivec2 texel : clear) {
        bitmap.pixels[(static_cast<std::size_t>(texel.y) * width + texel.x) * 4 + 3] = 0;
    }
    return bitmap;
}

/// In texture coordinates, of a picture of that size, from texels.
Rect Texels(Vec2 size, Vec2 from, Vec2 to) {
    return {from / size, to / size};
}

TEST(OpaqueCellsTest, APartIsOpaqueUnlessAClearTexelLiesWithinWhatFilteringTakesInOfIt) {
    // Cells of 8 texels; a texel of the smallest level reaches 8 texels of the full size on either side.
    const Vec2 size{128, 64};
    const OpaqueCells cells = OpaqueCells::Of(OpaqueWithHoles(128, 64, {{100, 40}}));
    const struct {
        Rect part;
        bool opaque;
    } cases[] = {
        {Texels(size, {0, 0}, {128, 64}), false},
        {Texels(size, {0, 0}, {64, 64}), true},
        {Texels(size, {96, 0}, {128, 64}), false},
        {Texels(size, {96, 0}, {128, 16}), true},
        // Beside the hole's cell, and near enough that filtering reaches into it.
        {Texels(size, {112, 0}, {128, 64}), true},
        {Texels(size, {108, 0}, {128, 64}), false},
        {Texels(size, {96, 56}, {128, 64}), true},
        {Texels(size, {96, 52}, {128, 64}), false},
        // Outside the picture a filtered texel takes its edge.
        {Texels(size, {-40, -40}, {20, 20}), true},
        {Texels(size, {120, 60}, {200, 200}), true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(cells.Cover(each.part), each.opaque)
            << each.part.min.x * size.x << "," << each.part.min.y * size.y << " to " << each.part.max.x * size.x << ","
            << each.part.max.y * size.y;
    }
}

TEST(OpaqueCellsTest, ACellCutShortByThePicturesEdgeCountsAndABrokenPictureIsOpaqueNowhere) {
    // 20 x 12 texels: the last column and row of cells are partly outside.
    const OpaqueCells holed = OpaqueCells::Of(OpaqueWithHoles(20, 12, {{19, 11}}));
    EXPECT_FALSE(holed.Cover(Texels({20, 12}, {18, 10}, {20, 12})));
    EXPECT_TRUE(OpaqueCells::Of(OpaqueWithHoles(20, 12, {})).Cover(Texels({20, 12}, {0, 0}, {20, 12})));

    Bitmap broken = OpaqueWithHoles(20, 12, {});
    broken.pixels.resize(10);
    EXPECT_FALSE(OpaqueCells::Of(broken).Cover(Texels({20, 12}, {0, 0}, {4, 4})));
    EXPECT_FALSE(OpaqueCells{}.Cover({Vec2(0), Vec2(1)}));
}

} // namespace
} // namespace Vektal
