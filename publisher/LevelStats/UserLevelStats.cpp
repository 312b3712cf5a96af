/*
 * Collects the statistics of the level in play and turns them into analytics reports when it ends.
 * `BeginTracking` clears the attempt's part and starts the frame rate sampler, the gameplay writes
 * through `Current`, and `FinishTracking` completes the figures, sends the reports and clears the
 * flags for the level's kind. All of it works on one shared `LevelStatistics`, so two levels can't
 * be tracked side by side. Order matters: attempt fields written before `BeginTracking` are lost,
 * and what a report reads must be stored before that report is sent.
 */
#include "publisher/LevelStats/UserLevelStats.h"

#include "publisher/Transactional/TransactionalManager.h"

#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Time.h"
#include "engine/Storage/Preferences.h"
#include "engine/System/Device.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Rounding.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Analytics/FirebaseConstants.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "publisher/Sdk/CoroutineRunner.h"
#include "services/Constants/GameConstants.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {
namespace {

using Halvex::Analytics;

constexpr double FrameRateSampleSeconds = 0.25;

PerRun<LevelStatistics> statistics;
// Lets `BeginTracking` see whether a sampler is already at work.
PerRun<RoutineHandle> sampler;

// Has no end of its own and goes on between levels; `isTrackingFPS` just decides whether a sample
// is stored. It divides by the time measured and not by the 0.25 asked for, because a wait can
// overrun: 16 frames in 0.267 seconds give 60, where 0.25 would give 64.
Routine SampleFrameRate() {
    while (true) {
        const std::int64_t firstFrame = Time::Frame();
        const double began = Time::RealSinceStartup();
        co_await RealSeconds(FrameRateSampleSeconds);
        if (statistics->isTrackingFPS) {
            const auto frames = static_cast<double>(Time::Frame() - firstFrame);
            statistics->framerate = static_cast<float>(RoundToInt(frames / (Time::RealSinceStartup() - began)));
        }
    }
}

// An empty whole gives 0, so a level without a goal count does not divide by zero.
double Fraction(int part, int whole) {
    return whole != 0 ? static_cast<double>(part) / whole : 0;
}

// A lost minimap level gives "missionFailed_minimap", and an outcome such as `QUIT` gives
// "missionAbandoned". `CLOSED` returns before the endings are added, so its name is the same for
// each kind of level. The minimap flag wins over the other.
std::string MissionEventName(const LevelStatistics& stats) {
    std::string name = "missionCompleted";
    if (stats.levelOutcome == LevelOutcome::CLOSED) {
        return name;
    }
    if (stats.levelOutcome != LevelOutcome::WON) {
        name = stats.levelOutcome == LevelOutcome::LOST ? "missionFailed" : "missionAbandoned";
    }
    if (stats.isMinimapLevel) {
        return name + "_minimap";
    }
    return stats.isBruskLevel ? name + "_brusk" : name;
}

std::string LevelDataGroup() {
    return GameConstants::ConstantsLoaded() ? GameConstants::GetString(ConstantKeys::LevelDataGroup) : std::string();
}

// `attempts` is the count before this attempt is added, as `FinishTracking` reads it first and
// raises it after sending.
AnalyticsParameters MissionPayload(const LevelStatistics& stats, bool retried, int attempts) {
    return {
        {"bubblesRemaining", stats.bubblesRemaining},
        {"bubblesUsed", stats.bubblesUsed},
        {"currencySpentSoft", stats.currencySpentSoft},
        {"secondChancesPurchased", stats.secondChancesPurchased},
        {"levelOutcome", EnumName(stats.levelOutcome)},
        {"levelRetried", retried},
        {"retryAmount", attempts},
        {"wasOfferedFreeHeart", stats.wasOfferedFreeHeart},
        {"isBruskLevel", stats.isBruskLevel},
        {"bruskLevelNumer", stats.bruskLevelNumber},
        {"bruskLevelDifficulty", stats.bruskLevelDifficulty},
        {"isMinimapLevel", stats.isMinimapLevel},
        {"minimapId", stats.minimapId},
        {"miniMapLevelNumber", stats.minimapLevelNumber},
        {"superFillAmount", stats.superFillAmount},
        {"superUsedAmount", stats.superUsedAmount},
        {"boostersUsed_superfill", stats.boostersUsed_superfill},
        {"boostersUsed_rainbowBubble", stats.boostersUsed_rainbowBubble},
        {"boostersUsed_horizontalZap", stats.boostersUsed_horizontalZap},
        {"boostersUsed_verticalZap", stats.boostersUsed_verticalZap},
        {"boostersUsed_colorClear", stats.boostersUsed_colorClear},
        {"boostersUsed_extraBubbles", stats.boostersUsed_extraBubbles},
        {"boostersUsed_starShower", stats.boostersUsed_starShower},
        {"boostersUsed_streakPlusThreeBubbles", stats.boostersUsed_streakPlusThreeBubbles},
        {"boostersUsed_streakSuperRate", stats.boostersUsed_streakSuperRate},
        {"boostersPurchased_superfill", stats.boostersPurchased_superfill},
        {"boostersPurchased_superfill_ingame", stats.boostersPurchased_superfill_ingame},
        {"boostersPurchased_rainbowBubble", stats.boostersPurchased_rainbowBubble},
        {"boostersPurchased_horizontalZap", stats.boostersPurchased_horizontalZap},
        {"boostersPurchased_verticalZap", stats.boostersPurchased_verticalZap},
        {"boostersPurchased_colorClear", stats.boostersPurchased_colorClear},
        {"boostersPurchased_extraBubbles", stats.boostersPurchased_extraBubbles},
        {"boostersPurchased_starShower", stats.boostersPurchased_starShower},
        {"amount", double{stats.framerate}},
        {"levelDataGroup", LevelDataGroup()},
        {"deviceName", Device::Model()},
        {"blimkberriesWon", stats.blimkberriesWon},
        {"userCoins", FirebaseConstants::ResourceBalanceGold()},
        {"totalBubbles", stats.bubblesRemoved},
        {"itemsRescued", stats.collectedItems},
        {"difficultyBonus", double{stats.difficultyBonus}},
        {"totalScore", stats.totalScore},
        {"isTutorial", stats.isTutorial},
        {"missionName", std::to_string(stats.missionNumber)},
        {"boostersUsed", stats.boostersUsed_rainbowBubble + stats.boostersUsed_verticalZap +
                             stats.boostersUsed_colorClear + stats.boostersUsed_streakPlusThreeBubbles +
                             stats.boostersUsed_streakSuperRate},
    };
}

} // namespace

LevelStatistics& UserLevelStats::Current() {
    return *statistics;
}

void UserLevelStats::BeginTracking() {
    // The cast narrows the assignment to the base part. The session counts, the flags for the
    // level's kind and `totalScore` belong to the derived struct and keep their values.
    static_cast<LevelAttemptStats&>(*statistics) = {};
    statistics->isTracking = true;
    statistics->isTrackingFPS = true;
    // The sampler of an earlier level may still be running, and a second one would write to the
    // same field.
    if (!sampler->IsRunning()) {
        *sampler = CoroutineRunner::Instance()->StartRoutine(SampleFrameRate());
    }
}

void UserLevelStats::FinishTracking(LevelOutcome outcome, bool retried) {
    LevelStatistics& stats = *statistics;
    // Tests and clears the flag in one step, so a second call, such as the one on quitting after a
    // level has ended, reports nothing.
    if (!std::exchange(stats.isTracking, false)) {
        return;
    }
    // Without a shot the start time is still the minimum date, and the difference would span
    // centuries, so the time spent is zero.
    const bool hasShot = stats.firstShotTime != DateTime::MinValue();
    stats.timeSpent = hasShot ? Clock::UtcNow() - stats.firstShotTime : TimeSpan::Zero();
    stats.completionRate = GetCompletionRate();
    // Has to be stored before the events below, because the event's name and
    // `FirebaseConstants::LevelSuccess` are read from it.
    stats.levelOutcome = outcome;
    // Counts the failures before this one: if 2 are stored and this attempt fails too, the payload
    // says 2 and 3 is stored afterwards.
    const int attempts = Preferences::GetInt(AttemptsKey);

    if (outcome == LevelOutcome::WON && !stats.isMinimapLevel && !stats.isBruskLevel) {
        Analytics::UserProperties_Event();
    }
    // A closed level still sends the custom event below, but not this one.
    if (outcome != LevelOutcome::CLOSED) {
        Analytics::LevelEnd_Event();
    }
    Analytics::Custom_Event(MissionEventName(stats), MissionPayload(stats, retried, attempts));
    // The event's name, its payload and the level type depend on these flags, so they are cleared
    // only after those have been sent.
    stats.isBruskLevel = false;
    stats.isMinimapLevel = false;

    if (outcome == LevelOutcome::WON && TransactionalManager::instance != nullptr) {
        TransactionalManager::instance->SendNotifications(TransactionalManager::NotificationType::PassedFriend);
    }
    // Whatever is not a win counts as a failed attempt, `CLOSED` and `QUIT` included.
    if (outcome != LevelOutcome::WON) {
        Preferences::SetInt(AttemptsKey, attempts + 1);
    }
    SendEvent_LevelEnd();
}

// Touches the session's fields alone, so the figures of a level in progress stay as they are.
void UserLevelStats::ResetSessionLevelsStats() {
    statistics->sessionWin = 0;
    statistics->sessionLose = 0;
    statistics->sessionSameLevelLose = 0;
    statistics->sessionLastWin = false;
    Analytics::UpdateLevelSession();
}

// The first level is measured by the bubbles gone from the board and returned unrounded; later
// ones go by the goal of their game mode and are rounded to hundredths. Before the run's first
// level the result is 0.
double UserLevelStats::GetCompletionRate() {
    const FirebaseConstants::LoadedLevel* level = FirebaseConstants::LastLevel();
    if (level == nullptr) {
        return 0;
    }
    const LevelStatistics& stats = *statistics;
    if (stats.missionNumber == 1) {
        const IBoard* board = level->shooter ? level->shooter->GetBoard() : nullptr;
        // With the shooter or board gone, nothing counts as removed. Otherwise 60 bubbles at the
        // start and 15 left give 45, and so a rate of 0.75.
        const int removed = board != nullptr ? level->bubblesOnBoard - board->GetSize() : 0;
        Log::Debug("{} / {}", removed, level->bubblesOnBoard);
        return Fraction(removed, level->bubblesOnBoard);
    }
    const auto mode = ParseEnum<GameMode>(level->gameMode);
    // Holds for modes other than the two below. `bossLife` starts at 1, so the rate is 0 until
    // something lowers it.
    double rate = 1.0 - stats.bossLife;
    if (mode == GameMode::RescueBlimk) {
        rate = Fraction(stats.collectedItems, stats.itemsGoal);
    } else if (mode == GameMode::PopBubbles) {
        rate = Fraction(stats.poppedBubbles, stats.bubblesGoal);
    }
    constexpr double Hundredths = 100;
    // 2 of 3 items give 0.6667, which becomes 67 and then 0.67.
    return RoundToInt(rate * Hundredths) / Hundredths;
}

// Without player data the attempt's id is sent as "0".
void UserLevelStats::SendEvent_LevelEnd() {
    const PlayerDataManager* player = PlayerDataManager::Instance();
    AnalyticsManager::SendEvent_LevelEnd(std::to_string(player != nullptr ? player->AttemptId : 0), *statistics);
}

} // namespace Vektal
