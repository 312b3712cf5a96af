/*
 * Parses tab-separated lines of an atlas index and checks the page, the region and the two flags
 * read from them, and that a line with too few fields throws.
 */
#include "engine/Render/AtlasLine.h"

#include "engine/Data/Data.h"

#include <gtest/gtest.h>

namespace Vektal {
namespace {

TEST(AtlasLineTest, ReadsAPictureAndItsFlagsAndRefusesABrokenLine) {
    // Offsets and sizes are divided by the page's 200 by 100: x from 0 to 100 gives 0 to 0.5, y
    // from 50 to 100 gives 0.5 to 1.
    const AtlasLine still =
        AtlasLine::Parse("Map/Ground\tMap_Ground\t200\t100\t0\t50\t100\t50\t100\t50\t0.5\t0.5\t0\t0\t0"
                         "\t0\t0\t1\n");
    EXPECT_EQ(still.page, "Map_Ground");
    EXPECT_EQ(still.region.min, Vec2(0, 0.5f));
    EXPECT_EQ(still.region.max, Vec2(0.5f, 1));
    EXPECT_FALSE(still.tile);
    EXPECT_TRUE(still.still);

    // An index from before pictures could be still.
    const AtlasLine tile =
        AtlasLine::Parse("UI/Pattern\tUI_Pattern\t10\t10\t0\t0\t10\t10\t10\t10\t0.5\t0.5\t0\t0\t0\t0\t1");
    EXPECT_TRUE(tile.tile);
    EXPECT_FALSE(tile.still);

    EXPECT_THROW(AtlasLine::Parse("UI/Short\tUI_Short\t10\t10\t0\t0\t10"), DataError);
}

} // namespace
} // namespace Vektal
