/*
 * Builds a throwaway source tree with two identical levels and a seed list, then runs the level
 * check over it. Only level_1 has a seed on record, so the check over everything has to fail on
 * level_2 and still count level_1 as passed.
 */
#include "engine/Storage/TemporaryFolder.h"
#include "tools/Levels/Maker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Vektal {
namespace {

void Write(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << contents;
}

TEST(LevelCheckTest, FailsOnALevelThatHasNoWinningSeed) {
    const TemporaryFolder root;
    const std::filesystem::path levels = root.Path() / "Blimks/Resources/LevelData";
    constexpr std::string_view Stripes = "shots: 30\nR R R G G G B B B R R\n R R G G G B B B R R\n";
    Write(levels / "level_1.level", Stripes);
    Write(levels / "level_2.level", Stripes);
    // The sandbox's samples are not levels of the game.
    Write(levels / "Samples/Heart.level", Stripes);
    Write(root.Path() / "tools/Levels/seeds.txt", "# seeds\nlevel_1 1\n");
    LevelMaker::Options options;
    options.root = root.Path();
    options.jobs = 1;

    std::ostringstream all;
    EXPECT_FALSE(LevelMaker::Check(options, {}, all));
    EXPECT_NE(all.str().find("level_2 has no winning seed"), std::string::npos) << all.str();
    EXPECT_EQ(all.str().find("Heart"), std::string::npos) << all.str();
    EXPECT_NE(all.str().find("1 passed, 1 failed"), std::string::npos) << all.str();

    // Narrowed to level 1, the same tree passes, because the level without a seed is left out.
    std::ostringstream first;
    EXPECT_TRUE(LevelMaker::Check(options, {{{1, 1}}}, first)) << first.str();
}

} // namespace
} // namespace Vektal
