#include "tools/Levels/LevelPlayer.h"

#include <gtest/gtest.h>

namespace Vektal {
namespace {

constexpr std::string_view Stripes = R"(shots: 30
R R R G G G B B B R R
 R R G G G B B B R R
B B B R R R G G G B B
 B B R R R G G G B B
)";

TEST(LevelPlayerTest, PlaysTheSameWayForTheSameSeedAndLosesWithTooFewShots) {
    LevelPlayer player;
    const PlayResult first = player.Play(std::string(Stripes), 3, LevelPlayer::UnlimitedShots);
    ASSERT_EQ(first.end, PlayResult::End::Won) << first.fault;
    EXPECT_GT(first.shots, 1);
    // Another level in between changes nothing.
    EXPECT_EQ(player.Play(std::string(Stripes), 4).end, PlayResult::End::Won);
    const PlayResult again = player.Play(std::string(Stripes), 3, LevelPlayer::UnlimitedShots);
    EXPECT_EQ(again.end, PlayResult::End::Won);
    EXPECT_EQ(again.shots, first.shots);

    EXPECT_EQ(player.Play(std::string(Stripes), 3, first.shots).end, PlayResult::End::Won);
    EXPECT_EQ(player.Play(std::string(Stripes), 3, 1).end, PlayResult::End::Lost);
}

TEST(LevelPlayerTest, FindsABubbleLooseAtTheStartAndALevelThatDoesNotRead) {
    LevelPlayer player;
    const PlayResult loose = player.Play("R R G G B B R R G G B\n . . . . . . . . . .\n. . . . . B . . . . .\n", 1);
    EXPECT_EQ(loose.end, PlayResult::End::Failed);
    EXPECT_EQ(loose.fault, "1 bubbles were loose at the start");

    const PlayResult unread = player.Play("Z Z\n", 1);
    EXPECT_EQ(unread.end, PlayResult::End::Failed);
    EXPECT_EQ(unread.fault, "level:1: \"Z\" is not in the legend");
    EXPECT_EQ(player.Play(std::string("\0\1", 2), 1).fault, "the level does not read");
}

} // namespace
} // namespace Vektal
