#include "BubbleShooterFramework/Levels/ILevelLoader.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "engine/Data/Data.h"
#include "engine/Storage/TemporaryFolder.h"
#include "engine/Util/Random.h"
#include "tools/Levels/LevelPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace Vektal {
namespace {

using testing::HasSubstr;

constexpr const char* AnyReason = "*";

struct Hostile {
    std::string level;
    /// What the refusal says: empty for a level that plays, `AnyReason` for one that is refused however it says so.
    std::string refusal;
};

std::string RandomBytes(std::uint64_t seed, std::size_t size) {
    RandomSource random(seed);
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random.NextBits()); });
    return bytes;
}

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int count = 0; count < times; ++count) {
        repeated += text;
    }
    return repeated;
}

/// Rows as full as they can be.
std::string Rows(int count, char letter = 'R') {
    std::string rows;
    for (int row = 0; row < count; ++row) {
        rows += std::string(row % 2, ' ') + std::string(11 - row % 2, letter) + "\n";
    }
    return rows;
}

/// Each is refused with its reason, or the bot plays it to its end: none leaves the game waiting for ever.
TEST(HostileLevelsTest, AreRefusedWithTheirReasonOrPlayToTheEnd) {
    const std::vector<Hostile> levels{
        // Colour rules that can give no colour.
        {"r1: each\n1", "r1, which has no colour with a weight"},
        {"r2: once R\no = r2 isRandomComplement=true\no B", "other than that of r2, which has none to give"},
        {"r2: each R B\no = r2 isRandomComplement=true\no B", "other than that of r2"},
        {"x = 1\nx R", "the bubble in column 0, row 0 has no colour"},
        {"x = 1 colorMask=64\nx R", "has no colour"},
        {"x = Ice\nx x", "nothing on its board gives the shots a colour"},
        {"mode: BossOnly\nrows: 2", "nothing on its board gives the shots a colour"},
        // A board with nothing on it, which would be won before the first shot.
        {"", "its board holds no bubble"},
        {"# only a comment\n\n", "its board holds no bubble"},
        {"shots: 40\nrows: 5", "its board holds no bubble"},
        {"start: RG\nR G", "\"RG\" is not one colour"},
        {"weights: R=-1\nR G", "\"-1\" is not a weight of 0 or more"},
        // Shots that have no weight among several colours are drawn evenly, not left colourless.
        {"weights: R=0 G=0\nshots: 40\nR G B Y\n G B Y R", ""},
        {"weights: P\nshots: 40\nR G B Y\n G B Y R", ""},
        // Numbers out of their field's range, said as they were written.
        {"shots: 65566\nR", "65566 is not a whole number from 0 to 32767"},
        {"shots: -1\nR", "-1 is not a whole number from 0 to 32767"},
        {"rows: 100000\nR", "100000 is not a whole number from 0 to 32767"},
        {"win-rate: 150\nR", "150 is not a whole number from 0 to 100"},
        {"stars: 1 2 99999999999\nR", "99999999999 is not a whole number from -2147483648 to 2147483647"},
        {"super-bubbles: 40000\nR", "40000 is not a whole number"},
        {"counter-attack: health=-3\nR", "-3 is not a whole number from 0 to 32767"},
        {"x = R LivesLeft=70000\nx", "70000 is not a whole number from -32768 to 32767"},
        {"x = R layer=9\nx", "lies in layer 9"},
        {"shots: 32767\nR R", ""},
        // Unknown types and settings.
        {"x = 12345\nx", "the unknown bubble type 12345"},
        {"x = 40000\nx", "40000 is not a whole number from 0 to 32767"},
        {"x = Nothing\nx", "\"Nothing\" is not a bubble type"},
        {"mode: Chess\nR", "\"Chess\" is not a game mode"},
        {"r16: each R\nR", "\"r16\" is not a setting"},
        {"RRRRRRRRRRRR", "the row is too long"},
        // Bytes that are no level, and too much of anything.
        {RandomBytes(1, 4096) + std::string(1, '\0'), "it is damaged, or no level file"},
        {RandomBytes(2, 300), AnyReason},
        {std::string(MostLevelFileBytes + 1, 'R'), "and a level is at most 1048576"},
        {std::string(40000, '\n') + "R", ""},
        {Rows(10000), "level:1905: a level holds at most 19998 bubbles"},
        {Rows(40000), "level:1905: a level holds at most 19998 bubbles"},
        {"x = R" + Repeated("+R", 100'000) + "\nx", "level:2: a level holds at most 19998 bubbles"},
        {Repeated(".\n", 40000), "level:32768: a level has at most 32767 rows"},
        {"x = R item=" + std::string(100, 'i') + "\n" + Rows(1000, 'x'), "its level file would be 1"},
    };
    LevelPlayer player;
    for (const Hostile& hostile : levels) {
        const std::string shown = hostile.level.substr(0, 40);
        const PlayResult result = player.Play(hostile.level, 1);
        if (hostile.refusal.empty()) {
            EXPECT_THAT(result.end, testing::AnyOf(PlayResult::End::Won, PlayResult::End::Lost))
                << shown << ": " << result.fault;
        } else {
            EXPECT_EQ(result.end, PlayResult::End::Failed) << shown;
            EXPECT_THAT(result.fault, HasSubstr(hostile.refusal == AnyReason ? "" : hostile.refusal)) << shown;
            EXPECT_FALSE(result.fault.empty()) << shown;
        }
    }
}

TEST(HostileLevelsTest, AFileLargerThanAnyLevelIsRefusedUnread) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "huge.level";
    std::ofstream(file) << "R";
    // Sparse, so that it costs no disk.
    std::filesystem::resize_file(file, 200 << 20);
    EXPECT_THAT([&] { LevelText::ReadFile(file); },
                testing::ThrowsMessage<DataError>(HasSubstr("huge.level: it is 209715200 bytes long")));
}

} // namespace
} // namespace Vektal
