#pragma once

#include "engine/Core/Component.h"
#include "engine/Util/DateTime.h"
#include "publisher/Analytics/AnalyticsTypes.h"

namespace Vektal {

/// What `BeginTracking` sets back at the start of each level.
struct LevelAttemptStats {
    /// The level's number, from 1.
    int missionNumber = 0;
    std::string bruskLevelDifficulty = "n/a";
    int bruskLevelNumber = 0;
    std::string minimapId = "n/a";
    int minimapLevelNumber = 0;

    int bubblesBeginning = 0;
    int bubblesRemoved = 0;
    int bubblesRemaining = 0;
    int bubblesUsed = 0;
    int colorChanges = 0;
    int bubblesNeededForSuper = 0;
    int superFillAmount = 0;
    int superUsedAmount = 0;

    float currencySpentHard = 0;
    int currencySpentSoft = 0;
    int secondChancesPurchased = 0;
    int loseTier = 0;
    bool wasOfferedFreeHeart = false;
    int blimkberriesWon = 0;

    bool boostersUsed_extraBubbles = false;
    bool boostersUsed_starShower = false;
    int boostersUsed_superfill = 0;
    int boostersUsed_streakPlusThreeBubbles = 0;
    int boostersUsed_streakSuperRate = 0;
    int boostersUsed_rainbowBubble = 0;
    int boostersUsed_horizontalZap = 0;
    int boostersUsed_verticalZap = 0;
    int boostersUsed_colorClear = 0;

    bool boostersPurchased_extraBubbles = false;
    bool boostersPurchased_starShower = false;
    int boostersPurchased_lowBubbles = 0;
    int boostersPurchased_superfill = 0;
    int boostersPurchased_superfill_ingame = 0;
    int boostersPurchased_rainbowBubble = 0;
    int boostersPurchased_horizontalZap = 0;
    int boostersPurchased_verticalZap = 0;
    int boostersPurchased_colorClear = 0;

    int bubblesGoal = 0;
    int poppedBubbles = 0;
    int itemsGoal = 0;
    int collectedItems = 0;
    /// 1 is full.
    float bossLife = 1;
    double completionRate = 0;
    bool firstTimeCompleted = false;

    float framerate = 0;
    /// In UTC; the minimum until a shot is fired.
    DateTime firstShotTime;
    TimeSpan timeSpent;
};

/// The statistics of the level being played, with those that carry over from level to level.
struct LevelStatistics : LevelAttemptStats {
    bool isTracking = false;
    bool isTrackingFPS = false;
    LevelOutcome levelOutcome = LevelOutcome::WON;
    int retryAmount = 0;
    /// These two are cleared when the level is finished.
    bool isBruskLevel = false;
    bool isMinimapLevel = false;
    /// The level has a tutorial of its own.
    bool isTutorial = false;
    float difficultyBonus = 0;
    int totalScore = 0;

    int sessionWin = 0;
    int sessionLose = 0;
    int sessionSameLevelLose = 0;
    bool sessionLastWin = false;
};

/// Keeps the run's one `LevelStatistics`. The level flow begins and finishes it, and the gameplay writes to it between:
/// `UserLevelStats::Current().bubblesUsed++`. As a component it finishes a running level when the game is quit.
class UserLevelStats : public Component {
public:
    /// The preference that counts the failed attempts at the current level.
    static constexpr std::string_view AttemptsKey = "currentLevelAttempts";

    [[nodiscard]] static LevelStatistics& Current();

    static void BeginTracking();
    /// Reports the level's end to both hubs' analytics. Does nothing unless a level is being tracked.
    static void FinishTracking(LevelOutcome outcome, bool retried = false);
    static void StopFPS() { Current().isTrackingFPS = false; }
    static void ResetSessionLevelsStats();
    /// From 0 to 1: how much of the level's goal has been reached.
    [[nodiscard]] static double GetCompletionRate();
    static void SendEvent_LevelEnd();

    void OnApplicationQuit() override { FinishTracking(LevelOutcome::QUIT); }
};

} // namespace Vektal
