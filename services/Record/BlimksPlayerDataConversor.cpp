/*
 * Turns stored JSON text into a current player record, whichever of two key layouts the text was
 * written in. Both public functions parse the text, let LayoutOf choose a layout from the version
 * and the keys, and hand the JSON to Read. The current layout goes straight to the record's own
 * FromJson, while the older one is read into BlimksPlayerData213 and then carried over by
 * ReadOlder. Cloud entries are unwrapped from "playerdata", and their rounded ticks are replaced
 * before anything is read. The two functions part ways on an unreadable version: the local save is
 * refused, the cloud record is read as current.
 */
#include "services/Record/BlimksPlayerDataConversor.h"

#include "engine/Util/JsonRecord.h"
#include "engine/Util/Strings.h"
#include "engine/Util/Version.h"

namespace Vektal::BlimksPlayerDataConversor {
namespace {

// The older layout spells its keys out. Each of these is a current record under those keys.

struct QuestStatus213 : QuestStatus {
    // Only the keys are new here, as the fields are those of the base. This Members hides any the
    // base has, so reading a QuestStatus213 takes the long keys.
    template <class Visit>
    void Members(Visit& visit) {
        visit("id", id);
        visit("progress", progress);
        visit("seen", seen);
    }
};

// Adds no fields of its own, so ReadOlder can cut it back to a plain QuestCountPair without losing
// anything. A field added here would be dropped in that copy.
struct QuestCountPair213 : QuestCountPair {
    template <class Visit>
    void Members(Visit& visit) {
        visit("id", id);
        visit("count", count);
    }
};

// The score is all that is taken from an older entry; whatever else a LevelScore may hold keeps
// its initial value.
struct LevelScore213 : LevelScore {
    template <class Visit>
    void Members(Visit& visit) {
        visit("score", score);
    }
};

struct BlimkDecorRequest213 : BlimkDecorRequest {
    template <class Visit>
    void Members(Visit& visit) {
        visit("requestorLocationId", requestorLocationId);
        visit("requestedDecorId", requestedDecorId);
        visit("isFulfilled", isFulfilled);
    }
};

struct IapPurchaseInfo213 : IapPurchaseInfo {
    template <class Visit>
    void Members(Visit& visit) {
        visit("date", date);
        visit("sku", sku);
        visit("price", price);
        visit("rewardAmount", rewardAmount);
    }
};

// uniqueNpcId and npcId are read separately because one kind of decoration can be placed several
// times, and then only uniqueNpcId tells the entries apart.
struct NpcPlacematData213 : NpcPlacematData {
    template <class Visit>
    void Members(Visit& visit) {
        visit("uniqueNpcId", uniqueNpcId);
        visit("npcId", npcId);
        visit("tilePosition", tilePosition);
        visit("location", location);
        visit("wasPurchased", wasPurchased);
        visit("wasRefunded", wasRefunded);
    }
};

// Not derived from the current type, unlike the structs above, because its list must hold the
// older entries. ReadOlder therefore copies both members by hand, and a third one would need its
// own line there.
struct PlacematPlayerData213 {
    std::vector<NpcPlacematData213> npcs;
    bool tileSpacesHaveBeenAssigned = false;

    template <class Visit>
    void Members(Visit& visit) {
        visit("npcs", npcs);
        // The stored key starts with a capital although the member does not.
        visit("TileSpacesHaveBeenAssigned", tileSpacesHaveBeenAssigned);
    }
};

/// Most members are read straight into a current record; those with older records inside wait beside it.
struct BlimksPlayerData213 {
    // Receives the members whose types are the same in both layouts, so they need no copying
    // afterwards.
    BlimksPlayerData record;
    // This and the members below share their names with members of the record. A vector of
    // QuestStatus213 is not a vector of QuestStatus, so each is read here first and has to be
    // carried over in ReadOlder. One that is forgotten there would be read and then lost without
    // any error.
    std::vector<QuestStatus213> currentQuestStatusList;
    std::vector<QuestCountPair213> encounteredQuests;
    std::map<int, LevelScore213> levelScores;
    OrderedMap<std::string, BlimkDecorRequest213> blimkDecorRequests;
    PlacematPlayerData213 placematPositions;
    std::vector<IapPurchaseInfo213> iapPurchaseHistory;

    template <class Visit>
    void Members(Visit& visit) {
        // These members go by the same keys in both layouts, as StoredLayout calls the same
        // function for the current one. A member added there is thus read from older records too.
        record.Members(visit);
        visit("playerId", record.playerId);
        visit("isTester", record.isTester);
        visit("unlimitedHeartsEventTimeStamp", record.unlimitedHeartsEventTimeStamp);
        visit("currentUnlimitedHeartsEvent", record.currentUnlimitedHeartsEvent);
        visit("coinTransactions", record.coinTransactions);
        visit("blimkBerryTransactions", record.blimkBerryTransactions);
        visit("currentMissionId", record.currentMissionId);
        visit("levelIndexOfLastCollectedMissionReward", record.levelIndexOfLastCollectedMissionReward);
        visit("lastLevelCompleted", record.lastLevelCompleted);
        visit("currentLevelAttempts", record.currentLevelAttempts);
        visit("boosterInventoryUpdatedOn", record.boosterInventoryUpdatedOn);
        visit("boosterInventory", record.boosterInventory);
        visit("missionProgress", record.missionProgress);
        // The key has to keep this spelling, since older saves were written with it.
        visit("recentHeartsRecieved", record.recentHeartsRecieved);
        visit("facebookId", record.facebookId);
        visit("earnedFacebookIncent", record.earnedFacebookIncent);
        visit("earnedFacebookLikeIncent", record.earnedFacebookLikeIncent);
        visit("hasSeenQuestFtue", record.hasSeenQuestFtue);
        // Goes to the list beside the record and not to record.currentQuestStatusList, whose
        // elements would expect the current keys. The same holds for encounteredQuests,
        // levelScores, blimkDecorRequests, placematPositions and iapPurchaseHistory below.
        visit("currentQuestStatusList", currentQuestStatusList);
        visit("lastQuestRefreshTime", record.lastQuestRefreshTime);
        visit("lastQuestChangeTime", record.lastQuestChangeTime);
        visit("encounteredQuests", encounteredQuests);
        visit("dailyGiftLastTimeAwarded", record.dailyGiftLastTimeAwarded);
        visit("completedFtues", record.completedFtues);
        visit("usedFreebeeSecondChance", record.usedFreebeeSecondChance);
        visit("seenFTUESecondChance", record.seenFTUESecondChance);
        visit("dailyGiftStreak", record.dailyGiftStreak);
        visit("totalBoostersUsed", record.totalBoostersUsed);
        visit("timeOfInstall", record.timeOfInstall);
        visit("rvViewsToday", record.rvViewsToday);
        visit("rvLastViewTime", record.rvLastViewTime);
        visit("rvViewsTodayDoubleBerries", record.rvViewsTodayDoubleBerries);
        visit("rvLastViewTimeDoubleBerries", record.rvLastViewTimeDoubleBerries);
        visit("rvCollectionViews", record.rvCollectionViews);
        visit("rvLastViewTimeCollection", record.rvLastViewTimeCollection);
        visit("interstitialViewsToday", record.interstitialViewsToday);
        visit("interstitialPlaysSinceView", record.interstitialPlaysSinceView);
        visit("interstitialLastViewTime", record.interstitialLastViewTime);
        visit("interstitialGracePeriodEndDate", record.interstitialGracePeriodEndDate);
        visit("UnlockedInfinityMode", record.UnlockedInfinityMode);
        visit("highestInfinityLevelCompleted", record.highestInfinityLevelCompleted);
        visit("currentInfinityLevelInfo", record.currentInfinityLevelInfo);
        visit("activeChallengeId", record.activeChallengeId);
        visit("challengeProgress", record.challengeProgress);
        visit("challengeRewardCollected", record.challengeRewardCollected);
        visit("allLevelsCompletedPopupShown", record.allLevelsCompletedPopupShown);
        visit("challengeCrownsAcquired", record.challengeCrownsAcquired);
        visit("infinityLevelsPlayed", record.infinityLevelsPlayed);
        visit("seasonalEventsPlayed", record.seasonalEventsPlayed);
        visit("activeSeasonalEventId", record.activeSeasonalEventId);
        visit("activeSeasonalEventCohort", record.activeSeasonalEventCohort);
        visit("activeSeasonalEventCohortName", record.activeSeasonalEventCohortName);
        visit("activeSeasonalEventProgress", record.activeSeasonalEventProgress);
        visit("activeSeasonalEventSeenProgress", record.activeSeasonalEventSeenProgress);
        visit("activeSeasonalEventPlayerHasSeen", record.activeSeasonalEventPlayerHasSeen);
        visit("activeSeasonalEventPaidToWin", record.activeSeasonalEventPaidToWin);
        visit("activeSeasonalEventPlayerStartTime", record.activeSeasonalEventPlayerStartTime);
        visit("blimksSeenInventory", record.blimksSeenInventory);
        visit("decorationsSeenInventory", record.decorationsSeenInventory);
        visit("locationsSeenInventory", record.locationsSeenInventory);
        visit("locationsSeenFirstTimeInventory", record.locationsSeenFirstTimeInventory);
        visit("activeMinimapEventId", record.activeMinimapEventId);
        visit("activeMinimapEventProgress", record.activeMinimapEventProgress);
        visit("shopFTUEPopupShown", record.shopFTUEPopupShown);
        visit("coinShopFTUEPopupShown", record.coinShopFTUEPopupShown);
        visit("activeMinimapEventFTUEPopupShown", record.activeMinimapEventFTUEPopupShown);
        visit("activeMinimapEventTimeOutPopupShown", record.activeMinimapEventTimeOutPopupShown);
        visit("activeMinimapEventStartTime", record.activeMinimapEventStartTime);
        visit("activeMinimapEventLastLevelOutcome", record.activeMinimapEventLastLevelOutcome);
        visit("activeMinimapLastLevelOutcomeDate", record.activeMinimapLastLevelOutcomeDate);
        visit("activeMinimapEventIntroAnimShown", record.activeMinimapEventIntroAnimShown);
        visit("activeMinimapEventRewardsGiven", record.activeMinimapEventRewardsGiven);
        visit("minimapEventsPlayed", record.minimapEventsPlayed);
        visit("CurrentCollectionLocationId", record.CurrentCollectionLocationId);
        visit("UnlockedCollectionLocations", record.UnlockedCollectionLocations);
        visit("NewLocationIdForSale", record.NewLocationIdForSale);
        visit("NewLocationSaleEndTime", record.NewLocationSaleEndTime);
        visit("discontinuedBoostersCreditGiven", record.discontinuedBoostersCreditGiven);
        visit("currentStreakEventId", record.currentStreakEventId);
        visit("currentStreakProgress", record.currentStreakProgress);
        visit("userViewedStreakProgress", record.userViewedStreakProgress);
        visit("streakEventsEnded", record.streakEventsEnded);
        visit("hasOptedInForTargetedAds", record.hasOptedInForTargetedAds);
        visit("blimkBerriesLastCollectedTime", record.blimkBerriesLastCollectedTime);
        visit("highScore", record.highScore);
        visit("blimkberryFTUEShown", record.blimkberryFTUEShown);
        visit("blimkberryDecorationsFTUEShown", record.blimkberryDecorationsFTUEShown);
        visit("blimkberryCoinConverted", record.blimkberryCoinConverted);
        visit("blimkRequestFTUEShown", record.blimkRequestFTUEShown);
        visit("blimkLastRequestTime", record.blimkLastRequestTime);
        visit("levelScores", levelScores);
        visit("blimkDecorRequests", blimkDecorRequests);
        visit("adBlimkberryReward", record.adBlimkberryReward);
        visit("adCoinReward", record.adCoinReward);
        visit("RewardedDecorationLocations", record.RewardedDecorationLocations);
        visit("placementStorageFTUEShown", record.placementStorageFTUEShown);
        visit("rewardedAdsFTUEShown", record.rewardedAdsFTUEShown);
        visit("carouselFTUEShown", record.carouselFTUEShown);
        visit("hardDifficultyFTUEShown", record.hardDifficultyFTUEShown);
        visit("pendingOfferwallRewards", record.pendingOfferwallRewards);
        visit("brusksChallengeLog", record.brusksChallengeLog);
        visit("adFreePointsAccumulated", record.adFreePointsAccumulated);
        visit("activeSpecialSales", record.activeSpecialSales);
        visit("temporalSpecialSales", record.temporalSpecialSales);
        visit("boughtSpecialSales", record.boughtSpecialSales);
        visit("placematPositions", placematPositions);
        visit("iapPurchaseHistory", iapPurchaseHistory);
        visit("unlockedNPCs", record.unlockedNPCs);
        visit("swrveIds", record.swrveIds);
        visit("playerLanguage", record.playerLanguage);
    }
};

// Works on the finished record, so ReadOlder calls it last. Called before the decor requests are
// copied over, it would miss them.
void DropEmptyIds(BlimksPlayerData& record) {
    // The braces make a list of pointers, which compiles only while the members named here share
    // one type. The pointers let the loop change the record's own lists and not copies of them.
    for (auto* ids : {&record.seasonalEventsPlayed, &record.blimksSeenInventory, &record.decorationsSeenInventory,
                      &record.locationsSeenInventory, &record.locationsSeenFirstTimeInventory,
                      &record.minimapEventsPlayed, &record.streakEventsEnded, &record.UnlockedCollectionLocations,
                      &record.RewardedDecorationLocations, &record.unlockedNPCs, &record.swrveIds}) {
        std::erase(*ids, "");
    }
    record.coinTransactions.Remove("");
    record.blimkBerryTransactions.Remove("");
    record.recentHeartsRecieved.Remove("");
    record.blimkDecorRequests.Remove("");
}

// Looks one level deep: {"a": [1, null, 2], "b": null} becomes {"a": [1, 2], "b": null}. A member
// that is itself null stays, and so do nulls in arrays further down.
void DropNullEntries(Json& record) {
    for (Json& member : record) {
        if (member.is_array()) {
            // get_ref reaches the array inside the JSON value, so the entries are erased in place.
            // A default Json is null and equals nothing but null, so 0, false and empty texts are
            // kept.
            std::erase(member.get_ref<Json::array_t&>(), Json());
        }
    }
}

// Takes the JSON by value because DropNullEntries changes it, while the caller's is const. The
// nulls must go before FromJson, which would otherwise meet them as list elements.
BlimksPlayerData ReadOlder(Json json) {
    DropNullEntries(json);
    BlimksPlayerData213 old;
    FromJson(json, old);
    // Moves only the inner record out. The lists beside it in old are untouched and can still be
    // read below.
    BlimksPlayerData record = std::move(old.record);
    // Each element is cut down to its QuestStatus base on the way. That loses nothing, because the
    // older struct adds only a function.
    record.currentQuestStatusList.assign(old.currentQuestStatusList.begin(), old.currentQuestStatusList.end());
    record.encounteredQuests.assign(old.encounteredQuests.begin(), old.encounteredQuests.end());
    record.iapPurchaseHistory.assign(old.iapPurchaseHistory.begin(), old.iapPurchaseHistory.end());
    record.levelScores.insert(old.levelScores.begin(), old.levelScores.end());
    // Taken over one by one in the older map's order, each request being assigned as its
    // BlimkDecorRequest base.
    for (const auto& [blimkId, request] : old.blimkDecorRequests) {
        record.blimkDecorRequests[blimkId] = request;
    }
    // The entries are converted one by one for the same reason as the lists above, so the struct
    // cannot be assigned as a whole.
    record.placematPositions.npcs.assign(old.placematPositions.npcs.begin(), old.placematPositions.npcs.end());
    record.placematPositions.TileSpacesHaveBeenAssigned = old.placematPositions.tileSpacesHaveBeenAssigned;
    DropEmptyIds(record);
    return record;
}

// Unknown stands for a version entry that cannot be read in a record that lacks the short keys as
// well. Each caller decides for itself what to do with it.
enum class Layout { Current, Older, Unknown };

// The short keys outweigh the version. "2.14.5001" gives Current; "2.13.0" gives Older, but
// Current if both "cT" and "pP" are there; "abc" gives Current with those two keys and Unknown
// without them. A record with no version entry at all is Older, even if it has the short keys.
Layout LayoutOf(const Json& record) {
    constexpr Version FirstWithShortKeys{2, 14, 5001};
    // Reached only for cloud entries, because ConvertToBlimksPlayerData turns away anything that
    // is no object beforehand.
    if (!record.is_object()) {
        return Layout::Older;
    }
    // Goes through the keys one by one because contains would insist on the exact case, and the
    // current writer spells this key "Version". The first match settles the layout.
    for (const auto& [key, value] : record.items()) {
        if (Strings::EqualsIgnoreCase(key, "version")) {
            // The type is checked first because get would throw on a value that is no string. A
            // version stored as a number, such as 2.14, therefore counts as unreadable.
            const auto version = value.is_string() ? Version::Parse(value.get<std::string>()) : std::nullopt;
            // The game's version is a setting. Lowering it, or setting it to no number at all, must not make the game
            // misread its own saves.
            const bool hasShortKeys = record.contains("cT") && record.contains("pP");
            if (!version) {
                return hasShortKeys ? Layout::Current : Layout::Unknown;
            }
            // The comparison and the key check are joined before the ?: applies, so either one is
            // enough for Current.
            return *version >= FirstWithShortKeys || hasShortKeys ? Layout::Current : Layout::Older;
        }
    }
    return Layout::Older;
}

// Unknown takes the same path as Current. Only GetPlayerDataContainer passes it, since the local
// save is refused before this point.
BlimksPlayerData Read(const Json& json, Layout layout) {
    if (layout == Layout::Older) {
        return ReadOlder(json);
    }
    BlimksPlayerData record;
    record.FromJson(json);
    return record;
}

/// Earlier builds sent tick counts to the cloud as rounded doubles, such as 6.3712345678901E+17. They read as now.
void ReplaceRoundedTicks(Json& json) {
    // Keeps ordinary fractions out: 1234.5 is far below the limit, while tick counts of our time
    // are around 6E+17.
    constexpr double SmallestWithExponent = 1e15;
    // Compared with the length from the point to the end of the text, which takes in the point and
    // any exponent. For 6.3712345678901E+17 that is 18, so it is replaced; for 1.5E+17 it is 6, so
    // it stays.
    constexpr size_t FewestAfterPoint = 10;
    // Objects and arrays are walked to any depth, and iterating by reference lets the deepest
    // value be replaced where it stands.
    if (json.is_structured()) {
        for (Json& item : json) {
            ReplaceRoundedTicks(item);
        }
    } else if (json.is_number_float() && json.get<double>() >= SmallestWithExponent) {
        // Integers never get here, so a tick count that was stored exactly keeps its value.
        const std::string text = Strings::FromDouble(json.get<double>());
        if (const size_t point = text.find('.'); point != text.npos && text.size() - point > FewestAfterPoint) {
            // The value turns from a double into whatever Ticks returns, and the rounded moment is
            // given up altogether.
            json = Clock::UtcNow().Ticks();
        }
    }
}

} // namespace

// Refusing an Unknown layout leaves the caller without a record, instead of with one filled from
// keys that were not recognised.
std::optional<BlimksPlayerData> ConvertToBlimksPlayerData(std::string_view playerDataJson) {
    const auto json = ParseJson(playerDataJson);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    const Layout layout = LayoutOf(*json);
    // The explicit std::optional gives both branches a common type, which nullopt and a plain
    // record do not have.
    return layout == Layout::Unknown ? std::nullopt : std::optional(Read(*json, layout));
}

// Differs from the local path in that an object always yields a record, even if its version cannot
// be read.
std::optional<BlimksPlayerData> GetPlayerDataContainer(std::string_view dynamoPlayerDataString) {
    auto container = ParseJson(dynamoPlayerDataString);
    if (!container || !container->is_object()) {
        return std::nullopt;
    }
    // Has to come before the record is read, or the rounded doubles would reach members that hold
    // ticks.
    ReplaceRoundedTicks(*container);
    const Json& json = Member(*container, "playerdata");
    const Layout layout = LayoutOf(json);
    // Only warns. Read then treats Unknown as the current layout.
    if (layout == Layout::Unknown) {
        Log::Warning("A cloud record's version is unreadable; taking it for the current one.");
    }
    return Read(json, layout);
}

} // namespace Vektal::BlimksPlayerDataConversor
