#pragma once

#include "BubbleShooterFramework/Levels/Catalog/InfinityLevelDifficulty.h"
#include "BubbleShooterFramework/Player/Inventory.h"
#include "BubbleShooterFramework/Player/PlayerData.h"
#include "engine/Core/Event.h"
#include "engine/Util/Clock.h"
#include "engine/Util/JsonFwd.h"
#include "model/Player/CollectionRecords.h"
#include "model/Player/LevelProgress.h"
#include "model/Quests/MissionRecords.h"
#include "model/Quests/QuestData.h"
#include "model/Rewards/BoosterType.h"
#include "model/Store/GrantedTransactions.h"
#include "model/Store/SpecialSaleData.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Record/Ledger.h"
#include "services/Record/RecordEntries.h"

#include <map>

namespace Vektal {

class CollectionLocationDatabase;

/// The collection record: all that the village remembers. `BlimksSaveService` owns the live one; features change it in
/// place and then save, which nothing here does. A new field needs a key in BlimksPlayerDataJson.cpp and a rule in
/// RecordMerge.cpp.
class BlimksPlayerData : public PlayerData {
public:
    /// `highestLevelCompletedIndex` of a new player: the level being played is that index plus 2.
    static constexpr int NoLevelCompleted = -2;
    /// The ledger id of the new player's grant, and the one that older records have for it.
    static constexpr std::string_view NewCoinsGuid = "NewGame";
    static constexpr std::string_view OldNewCoinsGuid = "e474d574";

    /// With hearts, the first location, Tovik and the house.
    [[nodiscard]] static BlimksPlayerData ForNewPlayer();
    /// That of the running game, whichever wrote the record.
    [[nodiscard]] static std::string GetVersion();

    [[nodiscard]] Json ToJson() const;
    bool FromJson(const Json& json);
    [[nodiscard]] std::string Dump() const;

    // Currencies. Features go through `BlimkInventory`, which also tells the HUD and analytics.
    void AddCoins(int value, std::string_view transactionId = {});
    void AddBlimkBerries(int value, std::string_view transactionId = {});
    [[nodiscard]] int GetCoins() const { return std::max(GetUnadjustedCoins(), 0); }
    [[nodiscard]] int GetBlimkBerries() const { return std::max(GetUnadjustedBlimkBerries(), 0); }
    [[nodiscard]] int GetUnadjustedCoins() const { return Ledgers::Sum(coinTransactions); }
    [[nodiscard]] int GetUnadjustedBlimkBerries() const { return Ledgers::Sum(blimkBerryTransactions); }
    [[nodiscard]] static int ConvertCoinsToBerries(int coinValue);
    void ConvertCoinsToBlimkberries() { blimkberryCoinConverted = true; }
    [[nodiscard]] int GetTotalBoosters() const;

    /// The number, counted from 1, of the village's next level. A player still in the intro (`NoLevelCompleted`) has
    /// completed no level, as one at -1 has, so both are to play level 1.
    [[nodiscard]] int NextLevelNumber() const { return LevelNumberAfter(std::max(highestLevelCompletedIndex, -1)); }
    /// Whether the intro's level has been won: until then the village's way in is the intro's story.
    [[nodiscard]] bool HasFinishedIntro() const { return highestLevelCompletedIndex > NoLevelCompleted; }

    // Quests and scores
    void AddEncounteredQuest(const std::string& questId);
    /// False when the stored score is as good.
    bool AddLevelScore(int levelId, int score);

    // Special offers
    [[nodiscard]] std::vector<SpecialSaleData> GetAllSpecialSales() const;
    /// Those on show now. A timed offer's clock starts the first time that it is among them.
    std::vector<SpecialSaleData> GetAllCurrentSpecialSales();
    /// Unless it is held or bought already, or gives a character or costume that the player has.
    void AddSpecialSale(const SpecialSaleData& sale);
    void BuySpecialSale(std::string saleId);
    void RemoveSpecialSale(std::string saleId);
    static inline Event<SpecialSaleData> OnSaleAdded;

    // Placements
    [[nodiscard]] std::vector<std::string> GetOwnedNpcs() const;
    /// A character is placed only once; so is a decoration when `makeUniqueId` is false, as in the tutorial.
    void AddNpcToInventory(const std::string& npcId, const BlimkDatabase& database, bool wasPurchased,
                           const std::string& locationId, int2 tilePosition, bool makeUniqueId = true);
    [[nodiscard]] std::vector<std::string> GetNPCInLocation(std::string_view locationId, NpcType npcType,
                                                            bool allowDuplicates) const;
    /// Whether it stands in the location that it belongs to.
    [[nodiscard]] bool IsDecorationBuiltOnLocation(const std::string& decorationId) const;
    /// `AddNpcToInventory` has added to `unlockedNPCs`.
    static inline Event<> OnNpcUnlocked;

    // The rewards of each location. Only the first creates an entry.
    void AddPlayerLocation(const std::string& locationId);
    /// Good until the list changes or a sync ends.
    [[nodiscard]] PlayerRequestLocationData* GetPlayerLocation(std::string_view locationId);
    void SetCoinsCollectedPlayerLocation(const std::string& locationId, bool isMainBlimk);
    void RefreshPlayerLocation(const std::string& locationId);
    void CompletePlayerLocationRequest(const std::string& locationId);
    void ResetPlayerLocationRequest(const std::string& locationId);

    /// The day of the streak to award today; none if today's has been.
    [[nodiscard]] std::optional<int> GetDailyGiftDay() const;
    /// Where the next gift lies in the calendar, which repeats.
    [[nodiscard]] int GetDailyGiftActualDay() const;

    /// Adds the locations that the player's level has opened.
    void CorrectUnlockedLocations(const CollectionLocationDatabase& locations);
    /// A record that was stored without the list counts all its locations as rewarded.
    void CorrectRewardedDecorationLocation();

    // Who the player is
    /// Put into a cloud record by support, and applied once by the next sync.
    std::optional<BackupData> backupData;
    bool wasBackupDataApplied = false;
    /// The key of this record in the cloud; empty until the first sync.
    std::string playerId;
    /// Which of the player's saves this record is: each record that the sync stores is numbered one past both sides
    /// of its merge, and the cloud keeps none whose number is not past the one that it holds. So a record that comes
    /// late, from this device or another one, never takes the cloud's back, whatever the devices' clocks say.
    int64_t saveSequence = 0;
    bool isTester = false;
    std::string facebookId;
    bool earnedFacebookIncent = false;
    bool earnedFacebookLikeIncent = false;
    std::string appleId;
    DateTimeOffset timeOfInstall{Clock::Now()};
    /// The live-ops users through which friends can notify the player.
    std::vector<std::string> swrveIds;
    std::string playerLanguage;

    // Hearts
    DateTimeOffset unlimitedHeartsEventTimeStamp;
    std::string currentUnlimitedHeartsEvent;
    /// For each friend, when the next heart may be accepted.
    OrderedMap<std::string, DateTimeOffset> recentHeartsRecieved;

    // Currencies and boosters
    Ledger coinTransactions;
    Ledger blimkBerryTransactions;
    /// Seconds since 1970. A merge keeps the newer stock, so set it with every change.
    int boosterInventoryUpdatedOn = 0;
    Inventory<BoosterType> boosterInventory;
    int totalBoostersUsed = 0;
    bool discontinuedBoostersCreditGiven = false;
    DateTimeOffset blimkBerriesLastCollectedTime;
    bool blimkberryCoinConverted = false;
    /// What the last win granted.
    int blimkberryReward = 0;

    // Levels, missions and quests
    std::string currentMissionId;
    int levelIndexOfLastCollectedMissionReward = NoLevelCompleted;
    int lastLevelCompleted = -1;
    int currentLevelAttempts = 0;
    OrderedMap<std::string, MissionProgress> missionProgress;
    std::vector<QuestStatus> currentQuestStatusList;
    DateTimeOffset lastQuestRefreshTime;
    DateTimeOffset lastQuestChangeTime;
    std::vector<QuestCountPair> encounteredQuests;
    int highScore = 0;
    std::map<int, LevelScore> levelScores;
    std::string activeBlimkCollectionMissions;
    std::vector<std::string> blimkCollectionMissionsCompleted;

    // The village
    bool usedFreebeeSecondChance = false;
    std::vector<std::string> blimksSeenInventory;
    std::vector<std::string> decorationsSeenInventory;
    std::vector<std::string> locationsSeenInventory{LocationIds::Village};
    std::vector<std::string> locationsSeenFirstTimeInventory{LocationIds::Village};
    std::string CurrentCollectionLocationId{LocationIds::Village};
    std::vector<std::string> UnlockedCollectionLocations;
    DateTimeOffset blimkLastRequestTime;
    /// By the character that asks.
    OrderedMap<std::string, BlimkDecorRequest> blimkDecorRequests;
    /// Those whose welcome decoration has been given.
    std::vector<std::string> RewardedDecorationLocations;
    std::vector<PlayerRequestLocationData> playerLocations;
    std::vector<NpcCostumes> npcSelectedCostumes;
    std::vector<std::string> ownedCostumes;
    PlacematPlayerData placematPositions;
    /// The characters and decorations owned, placed or not.
    std::vector<std::string> unlockedNPCs;

    // The daily gift
    DateTimeOffset dailyGiftLastTimeAwarded;
    int dailyGiftStreak = 0;

    // Challenges
    bool UnlockedInfinityMode = false;
    int highestInfinityLevelCompleted = 0;
    std::string currentInfinityLevelInfo;
    std::string activeAreaChallengeId;
    int areaChallengeProgress = 0;
    bool areaChallengeRewardCollected = false;
    int areaChallengeCrownsAcquired = 0;
    std::string activeChallengeId;
    int challengeProgress = 0;
    bool challengeRewardCollected = false;
    bool allLevelsCompletedPopupShown = false;
    int challengeCrownsAcquired = 0;
    InfinityLevelsPlayed infinityLevelsPlayed{{InfinityLevelDifficulty::Easy, {}},
                                              {InfinityLevelDifficulty::Medium, {}},
                                              {InfinityLevelDifficulty::Hard, {}}};
    std::string brusksChallengeLog;
    std::string areaChallengeLog;

    // Timed events
    std::vector<std::string> seasonalEventsPlayed;
    std::string activeSeasonalEventId;
    int activeSeasonalEventCohort = 0;
    std::string activeSeasonalEventCohortName;
    int activeSeasonalEventProgress = 0;
    int activeSeasonalEventSeenProgress = 0;
    bool activeSeasonalEventPlayerHasSeen = false;
    bool activeSeasonalEventPaidToWin = false;
    DateTime activeSeasonalEventPlayerStartTime;
    std::string activeMinimapEventId;
    int activeMinimapEventProgress = 0;
    bool activeMinimapEventFTUEPopupShown = false;
    bool activeMinimapEventTimeOutPopupShown = false;
    DateTimeOffset activeMinimapEventStartTime;
    /// "WIN", "LOSE" or empty.
    std::string activeMinimapEventLastLevelOutcome;
    DateTimeOffset activeMinimapLastLevelOutcomeDate;
    /// How often the event has sent the player back to its first level. A copy of the record that has seen more of
    /// that is further on than one that has won more levels before it.
    int activeMinimapEventSendBacks = 0;
    bool activeMinimapEventIntroAnimShown = false;
    bool activeMinimapEventRewardsGiven = false;
    std::vector<std::string> minimapEventsPlayed;
    std::string currentStreakEventId;
    int currentStreakProgress = 0;
    int userViewedStreakProgress = 0;
    /// The streak events whose end was shown, so that a sync never brings one of them back.
    std::vector<std::string> streakEventsEnded;
    /// In ticks; -1 after a reset.
    int64_t lastTimeChooseOneEventPlayer = 0;
    int retryTimesChooseOneEvent = 0;

    // Offers and purchases
    std::string NewLocationIdForSale;
    /// In ticks.
    int64_t NewLocationSaleEndTime = 0;
    /// Offers with a timer of their own.
    std::vector<SpecialSaleData> activeSpecialSales;
    /// Offers between two dates. They are delivered anew in each run, and a merge drops them.
    std::vector<SpecialSaleData> temporalSpecialSales;
    std::vector<std::string> boughtSpecialSales;
    std::vector<IapPurchaseInfo> iapPurchaseHistory;
    /// Of the store purchases whose goods this record holds; see `GrantedTransactions`.
    GrantedTransactions grantedTransactions;
    /// Rewards handed over whose chests are still to be opened; see `RewardsDue`.
    std::vector<RewardDue> rewardsDue;

    // Advertising
    int rvViewsToday = 0;
    DateTimeOffset rvLastViewTime;
    int rvViewsTodayDoubleBerries = 0;
    DateTime rvLastViewTimeDoubleBerries;
    int rvCollectionViews = 0;
    DateTimeOffset rvLastViewTimeCollection;
    int rvInGameBoosterViews = 0;
    DateTime rvLastViewInGameBooster;
    int interstitialViewsToday = 0;
    int interstitialPlaysSinceView = 0;
    DateTimeOffset interstitialLastViewTime;
    DateTime interstitialGracePeriodEndDate;
    bool hasOptedInForTargetedAds = false;
    /// What a video would add to the last win.
    int adBlimkberryReward = 0;
    int adCoinReward = 0;
    int pendingOfferwallRewards = 0;
    /// Earned by purchases; enough of them end the interstitials.
    float adFreePointsAccumulated = 0;

    // Tutorials
    bool hasSeenQuestFtue = false;
    std::vector<std::string> completedFtues;
    bool seenFTUESecondChance = false;
    bool shopFTUEPopupShown = false;
    bool coinShopFTUEPopupShown = false;
    bool completeLocationFTUEPopupShown = false;
    bool completeAreaFTUEPopupShown = false;
    bool blimkberryFTUEShown = false;
    bool blimkberryDecorationsFTUEShown = false;
    bool blimkRequestFTUEShown = false;
    bool placementStorageFTUEShown = false;
    bool rewardedAdsFTUEShown = false;
    bool carouselFTUEShown = false;
    bool hardDifficultyFTUEShown = false;

private:
    bool m_lacksRewardedLocations = false;
};

} // namespace Vektal
