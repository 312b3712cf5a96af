/*
 * Gathers one player's identity, progress, hearts, economy, quests, ads, events and village state
 * in a single plain record. The small structs before it are the elements of its lists and of its
 * level map. Plain numbers and flags have initial values, so a new record can be read before
 * anything is filled in. Both instance methods are const and leave the record as it was.
 */
#pragma once

#include "BubbleShooterFramework/Levels/Catalog/InfinityLevelDifficulty.h"
#include "BubbleShooterFramework/Player/Inventory.h"
#include "engine/Util/Clock.h"
#include "model/Player/CollectionRecords.h"
#include "model/Quests/QuestData.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

using StatusQuest = QuestStatus;

// Unlike `QuestCountPair`, it starts at 0 and has no `Members`, so a visitor cannot walk it.
struct CountPairQuest {
    std::string id;
    int count = 0;
};

// Holds no level of its own: the key in `levelScores` is what ties a score to its level.
struct ScoreLevel {
    int score = 0;
};

struct CostumesNpc {
    std::string blimkId;
    std::string selectedCostumeId;
};

/// An early shape of the village's player record. It is never stored; `BlimksPlayerData` has taken its place.
struct BlimksPlayerInfo {
    static std::string Version();

    /// How many it holds of the seven boosters that the village sold.
    [[nodiscard]] int GetTotalBoosters() const;
    /// Its identity, progress, coins and hearts, a line each.
    [[nodiscard]] std::string Dump() const;

    // Identity
    std::string playerId;
    std::string appleId;
    std::string cloudBackendId;
    bool isTester = false;
    std::vector<std::string> liveOpsIds;
    std::string playerLanguage;
    // Read from the clock when the record is constructed, so a record filled from elsewhere must
    // overwrite it or it keeps the time of its own creation.
    DateTimeOffset timeOfInstall{Clock::Now()};

    // Progress
    int highestLevelCompletedIndex = 0;
    // -1 lies outside the range of an index counted from 0, so a new record differs from one whose
    // last level was 0.
    int lastLevelCompleted = -1;
    int currentLevelAttempts = 0;
    int highScore = 0;
    OrderedMap<int, ScoreLevel> levelScores;

    // Hearts
    int hearts = 0;
    int extraHearts = 0;
    DateTimeOffset heartReplenishStartTime;
    DateTimeOffset unlimitedHeartsEndTime;
    DateTimeOffset unlimitedHeartsEventTimeStamp;
    std::string currentUnlimitedHeartsEvent;
    OrderedMap<std::string, DateTimeOffset> recentHeartsReceived;
    bool earnedSocialIncentive = false;

    // Economy
    std::optional<OrderedMap<std::string, int>> coinTransactions{std::in_place};
    int boosterInventoryUpdatedOn = 0;
    Inventory<BoosterType> boosterInventory;
    int totalBoostersUsed = 0;
    bool discontinuedBoostersCreditGiven = false;
    std::vector<std::string> boughtSpecialSales;
    std::vector<IapPurchaseData> iapPurchaseHistory;
    std::string NewLocationIdForSale;
    std::int64_t NewLocationSaleEndTime = 0;
    DateTimeOffset dailyGiftLastTimeAwarded;
    int dailyGiftStreak = 0;

    // Quests and tutorials
    bool hasSeenQuestFtue = false;
    std::vector<StatusQuest> currentQuestStatusList;
    DateTimeOffset lastQuestRefreshTime;
    DateTimeOffset lastQuestChangeTime;
    // A list, not a map: nothing here stops two entries with the same id, so search before adding.
    std::vector<CountPairQuest> encounteredQuests;
    std::vector<std::string> completedFtues;
    bool usedFreebeeSecondChance = false;
    bool seenFTUESecondChance = false;
    bool shopFTUEPopupShown = false;
    bool coinShopFTUEPopupShown = false;
    bool blimkRequestFTUEShown = false;
    bool placementStorageFTUEShown = false;
    bool rewardedAdsFTUEShown = false;
    bool hardDifficultyFTUEShown = false;

    // Ads
    int rvViewsToday = 0;
    int rvCollectionViews = 0;
    int rvInGameBoosterViews = 0;
    int interstitialViewsToday = 0;
    int interstitialPlaysSinceView = 0;
    int adCoinReward = 0;
    int pendingOfferwallRewards = 0;
    DateTimeOffset rvLastViewTime;
    DateTimeOffset rvLastViewTimeCollection;
    DateTimeOffset interstitialLastViewTime;
    // This and the next are `DateTime`, whereas the three view times above are `DateTimeOffset`,
    // so code that handles them together meets two types.
    DateTime rvLastViewInGameBooster;
    DateTime interstitialGracePeriodEndDate;
    bool hasOptedInForTargetedAds = false;
    float adFreePointsAccumulated = 0;

    // Endless mode and events
    bool UnlockedInfinityMode = false;
    int highestInfinityLevelCompleted = 0;
    std::string currentInfinityLevelInfo;
    // Every difficulty listed here starts with an empty list, so a lookup finds an entry before
    // any level is played. A new difficulty needs its own line to keep that true.
    OrderedMap<InfinityLevelDifficulty, std::vector<int>> infinityLevelsPlayed{
        {InfinityLevelDifficulty::Easy, {}},
        {InfinityLevelDifficulty::Medium, {}},
        {InfinityLevelDifficulty::Hard, {}},
    };
    std::string activeEventId;
    int eventProgress = 0;
    int eventCrownsAcquired = 0;
    bool eventRewardCollected = false;

    // Village
    std::vector<std::string> blimksSeenInventory;
    std::vector<std::string> blimkCollectionMissionsCompleted;
    std::vector<std::string> ownedCostumes;
    std::vector<std::string> unlockedNPCs;
    DateTimeOffset blimkLastRequestTime;
    // An entry whose `lastTimeRequested` is still -1, `NotStarted`, has no gift cycle running.
    std::vector<PlayerRequestLocationData> playerLocations;
    std::string activeBlimkCollectionMissions;
    std::vector<CostumesNpc> npcSelectedCostumes;
};

} // namespace Vektal
