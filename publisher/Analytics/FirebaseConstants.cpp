/*
 * Works out the balances and the level facts that the analytics events carry. `LevelStart` takes a
 * snapshot of the level just loaded and `LastLevel` gives it out; the other functions combine it
 * with the player record and `UserLevelStats::Current()`. Nothing but that snapshot is kept, so a
 * value is as fresh as the record or statistics it is read from. Some results pack several numbers
 * into one string, where the position alone tells which is which, so their order must not change.
 */
#include "publisher/Analytics/FirebaseConstants.h"

#include "BubbleShooterFramework/Levels/Catalog/LevelMetaDatabase.h"
#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "engine/Util/Strings.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "publisher/Sdk/PlayerRecord.h"
#include "services/Catalogues/BoosterDatabase.h"

namespace Vektal::FirebaseConstants {
namespace {

using Halvex::ReadPlayerRecord;

/// In percent.
constexpr int LowestEasyWinRate = 21;
constexpr int Whole = 100;

PerRun<std::optional<LoadedLevel>> lastLevel;

const LevelStatistics& Stats() {
    return UserLevelStats::Current();
}

// A locked booster keeps its place, as the reader has only the position to go by: 3 of the first,
// a locked second and none of the third give "3_-1_0". Without a database the string is empty.
std::string BoosterStocks(std::initializer_list<BoosterType> boosters) {
    const BoosterDatabase* database = BoosterDatabase::Instance();
    if (database == nullptr) {
        return {};
    }
    const BlimksPlayerData& record = ReadPlayerRecord();
    std::vector<std::string> stocks;
    for (const BoosterType booster : boosters) {
        // The index counts from 0, so this passes the number of the highest completed level, one
        // less than `MaxLevel` gives.
        const bool isLocked = database->BoosterIsLocked(booster, record.highestLevelCompletedIndex + 1);
        stocks.push_back(std::to_string(isLocked ? -1 : record.boosterInventory.GetQuantity(booster)));
    }
    return Strings::Join(stocks, "_");
}

// With 30 shots at the start and 11 left this is 19 * 100 / 30 = 63, the fraction cut off. The
// multiplication must come first, since 19 / 30 is 0 in whole numbers. If the shooter or its queue
// is gone, no shots count as left and the result is 100.
int PercentOfShotsUsed() {
    const LoadedLevel* level = LastLevel();
    // Also keeps the division below from dividing by zero.
    if (level == nullptr || level->bubbleCountBeginning < 1) {
        return 0;
    }
    const BubbleQueue* queue = level->shooter ? level->shooter->GetBubbleQueue() : nullptr;
    const int left = queue != nullptr ? queue->BubbleCount() : 0;
    return (level->bubbleCountBeginning - left) * Whole / level->bubbleCountBeginning;
}

} // namespace

// The shooter and its queue must exist, and the queue must already be filled: its count here is
// the base that `PercentOfShotsUsed` measures against.
void LevelStart(BubbleShooter* shooter, const ILevelData& level) {
    *lastLevel = LoadedLevel{.shooter = shooter,
                             .gameMode = level.gameMode,
                             .targetWinRate = level.TargetWinRate(),
                             .bubblesOnBoard = static_cast<int>(level.bubbles.size()),
                             .bubbleCountBeginning = shooter->GetBubbleQueue()->BubbleCount()};
}

// Points into the shared snapshot, which the next `LevelStart` overwrites, so read it at once and
// don't keep it.
const LoadedLevel* LastLevel() {
    return lastLevel->has_value() ? &**lastLevel : nullptr;
}

int ResourceBalanceGold() {
    return ReadPlayerRecord().GetCoins();
}

int ResourceBalanceBerries() {
    return ReadPlayerRecord().GetBlimkBerries();
}

std::string ResourceBalanceBooster() {
    return BoosterStocks({BoosterType::DragonFly, BoosterType::SuperFill, BoosterType::MoreBubbles});
}

std::string ResourceBalancePu() {
    return BoosterStocks(
        {BoosterType::RainbowBubble, BoosterType::HorizontalZap, BoosterType::VerticalZap, BoosterType::ColorClear});
}

// An index of 4 means that level 5 is completed, so the result is 6.
int MaxLevel() {
    return ReadPlayerRecord().highestLevelCompletedIndex + 2;
}

std::string LevelMissionId() {
    return std::to_string(Stats().missionNumber);
}

std::string LevelName() {
    return "HISTORY_" + LevelMissionId();
}

// A target win rate of 20 is hard, one of 21 is not. `IsMissionLevel` is given an index from 0,
// hence the - 1. Before the first level the result is 0.
int LevelDifficulty() {
    const LoadedLevel* level = LastLevel();
    return int{level != nullptr && (level->targetWinRate < LowestEasyWinRate ||
                                    LevelMetaDatabase::IsMissionLevel(Stats().missionNumber - 1))};
}

// The challenge flag is tested first, so it wins if both flags are set.
std::string LevelType() {
    if (Stats().isBruskLevel) {
        return "CHALLENGE";
    }
    return Stats().isMinimapLevel ? "MINIMAP" : "PROGRESSION";
}

std::string LevelSuccess() {
    return std::to_string(SuccessCode(Stats().levelOutcome));
}

int LevelMissionInitials() {
    return Stats().bubblesBeginning;
}

// With a score, the second field is the real remainder and the fourth a flat 100. With a score of
// 0, the second is 0 and the fourth is worked out from the shooter's queue, such as 63 for 11
// shots left of 30.
std::string LevelMissionResults() {
    const LevelStatistics& stats = Stats();
    const bool hasScored = stats.totalScore != 0;
    return fmt::format("{}_{}_{}_{}_{}_{}_{}", stats.bubblesUsed, hasScored ? stats.bubblesRemaining : 0,
                       stats.colorChanges, hasScored ? Whole : PercentOfShotsUsed(),
                       Strings::FromFloat(stats.framerate), stats.totalScore, stats.currencySpentSoft);
}

// `:d` prints the flags as 0 or 1, where a plain `{}` would print "true" or "false". The super
// fill is reduced to whether it was used at all, so 3 uses give 1.
std::string LevelMissionHelp() {
    const LevelStatistics& stats = Stats();
    return fmt::format("{:d}_{:d}_{:d}_{}_{}_{}_{}_{}_{}", stats.boostersUsed_starShower,
                       stats.boostersUsed_superfill > 0, stats.boostersUsed_extraBubbles, stats.superUsedAmount,
                       stats.boostersUsed_rainbowBubble, stats.boostersUsed_horizontalZap,
                       stats.boostersUsed_verticalZap, stats.boostersUsed_colorClear, stats.secondChancesPurchased);
}

} // namespace Vektal::FirebaseConstants
