#include "tests/Fuzz/ReadersOfLevels.h"

#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Levels/LevelValidation.h"
#include "engine/Core/Engine.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"
#include "tools/Levels/LevelPlayer.h"

namespace Vektal {

namespace {

/// Enough to land, pop and drop, and to start the turns after; few enough that an input takes a second or so.
constexpr int MovesPlayed = 3;

std::vector<std::string> LevelTextSamples() {
    std::vector<std::string> samples{
        "shots: 12\nstart: R G .\nweights: R G=2 B=0.5\nr3: once R G=2\nc = R + Cover\no = r3 isRandomComplement=true\n"
        "R R G G c . . 3 3 o\n R G B 1 . . Y",
        "mode: BossOnly\nfreeze-balls: 3\ncounter-attack: health=50 cover=30 attacks=1 R=1 stone=1\nrows: 2\nR G\n B"};
    for (const char* level : {"LevelData/level_12.level", "LevelData/level_45.level", "LevelData/level_66_c.level"}) {
        samples.push_back(Resources::ReadText(level).value());
    }
    return samples;
}

/// As the level reader sees it, and as the game would check it before play.
void ReadLevelText(std::string_view bytes) {
    try {
        const LevelDataPtr level = LevelText::Parse(bytes, "fuzzed");
        std::ignore = FindLevelFault(*level, *BubbleDatabase::Instance());
    } catch (const DataError&) { // NOLINT(bugprone-empty-catch): that is how it refuses
    }
}

/// Whatever reads is played by the bot, in the game without a window: a level that soft-locks, or a bot that finds
/// nothing to shoot, is as much a finding as a crash.
void PlayLevel(std::string_view bytes) {
    static PerRun<std::unique_ptr<LevelPlayer>> player;
    if (!*player) {
        *player = std::make_unique<LevelPlayer>(Engine::Current());
    }
    const PlayResult result = (*player)->Play(std::string(bytes), 1, std::nullopt, MovesPlayed);
    // A refusal, or an error that the game logged and lived through, is no finding.
    const bool isStuck = result.end == PlayResult::End::Hung || result.fault == "the first turn never came";
    if (isStuck || result.threw) {
        throw std::logic_error("a fuzzed level went wrong in play: " + result.fault);
    }
}

} // namespace

OutsideReader LevelTextReader() {
    return {"level-text", LevelTextSamples, ReadLevelText};
}

OutsideReader LevelPlayReader() {
    return {"level-play", LevelTextSamples, PlayLevel};
}

} // namespace Vektal
