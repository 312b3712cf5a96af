#include "tools/Levels/LevelPlayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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

std::string ShippedLevel(const std::string& name) {
    std::ifstream file(std::string(BLIMKS_SOURCE_DIR) + "/Blimks/Resources/LevelData/" + name + ".level");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

PlayResult PlayShipped(LevelPlayer& player, int level, std::uint64_t seed) {
    player.KeepRecord(true);
    player.SetPlayerLevel(level);
    // With shots enough, so that a change to a level's shots leaves its play as it is.
    return player.Play(ShippedLevel(fmt::format("level_{}", level)), seed, LevelPlayer::UnlimitedShots);
}

// Each of these once went otherwise after other levels: the first swap was refused while the pointer still rested on
// the booster bar, a character drew a number from the game's stream as its prefab was first made, the board came to
// rest where a screen shake had moved the camera, and a shake's aim and the particles that feed the super meter
// followed the time since the game started.
TEST(LevelPlayerTest, ALevelPlaysMoveForMoveAsInAFreshGameAfterOthers) {
    const std::vector<std::pair<int, std::uint64_t>> plays{{2, 2}, {7, 1}, {8, 1}, {13, 4}, {15, 6}, {20, 20}};
    std::vector<PlayResult> fresh;
    for (const auto& [level, seed] : plays) {
        LevelPlayer player;
        fresh.push_back(PlayShipped(player, level, seed));
    }
    LevelPlayer player;
    PlayShipped(player, 1, 1);
    for (std::size_t play = 0; play < plays.size(); ++play) {
        const PlayResult again = PlayShipped(player, plays[play].first, plays[play].second);
        ASSERT_NE(fresh[play].end, PlayResult::End::Failed) << fresh[play].fault;
        EXPECT_EQ(again.end, fresh[play].end) << "level " << plays[play].first;
        const auto [before, after] = std::ranges::mismatch(fresh[play].record, again.record);
        EXPECT_TRUE(before == fresh[play].record.end() && after == again.record.end())
            << "level " << plays[play].first << ", move " << before - fresh[play].record.begin() << ":\n"
            << (before != fresh[play].record.end() ? *before : "") << "\n"
            << (after != again.record.end() ? *after : "");
    }
}

TEST(LevelPlayerTest, FindsABubbleLooseAtTheStartAndALevelThatDoesNotRead) {
    LevelPlayer player;
    const PlayResult loose = player.Play("R R G G B B R R G G B\n . . . . . . . . . .\n. . . . . B . . . . .\n", 1);
    EXPECT_EQ(loose.end, PlayResult::End::Failed);
    EXPECT_EQ(loose.fault, "1 bubbles were loose at the start");

    const PlayResult unread = player.Play("Z Z\n", 1);
    EXPECT_EQ(unread.end, PlayResult::End::Failed);
    EXPECT_EQ(unread.fault, "level:1: \"Z\" is not in the legend");
    EXPECT_EQ(player.Play(std::string("\0\1", 2), 1).fault, "level: it is damaged, or no level file");
}

} // namespace
} // namespace Vektal
