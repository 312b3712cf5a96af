/*
 * Writes the player record to JSON and reads it back under the short keys of the current layout.
 * StoredLayout holds the one list of keys and members that serves both directions, so writing and
 * reading cannot drift apart. ToJson adds the version on top, which the conversor later uses to
 * tell this layout from the older one. Both directions also keep track of a list of rewarded
 * locations that was stored as null, through m_lacksRewardedLocations, so that the difference from
 * an empty list outlives a load and a save.
 */
#include "engine/Util/JsonRecord.h"
#include "services/Record/BlimksPlayerData.h"

namespace Vektal {
namespace {

// Has to stay equal to the "rDL" in StoredLayout::Members. ToJson overwrites that entry and
// FromJson inspects it, and with another key neither would touch the list's real place.
constexpr const char* RewardedLocationsKey = "rDL";

/// A text or list that is stored as null while it is empty.
template <class T>
struct NullWhenEmpty {
    // Refers to the record's own member, so reading fills the record directly. The wrapper must
    // not outlive it.
    T& value;

    // The Vektal:: is needed because this member's name hides the free function, and an
    // unqualified call would find only the member. T needs an empty() for this, so numbers and
    // flags cannot be wrapped.
    Json ToJson() const { return value.empty() ? Json() : Vektal::ToJson(value); }
    // Treats null no differently from other input and leaves it to the shared reader.
    bool FromJson(const Json& json) { return Vektal::FromJson(json, value); }
};

/// The stored keys. Saves and the cloud rely on every one of them, the tab in "rvLVTC\t" included.
struct StoredLayout {
    // A view and no copy: whatever is read through the layout lands in the record it was built
    // with.
    BlimksPlayerData& record;

    template <class Visit>
    void Members(Visit& visit) {
        // The wrapper is a named variable so that it can be passed on like the other members,
        // which are lvalues too. It need only live for the one call, since the value it refers to
        // belongs to the record.
        const auto orNull = [&visit]<class T>(const char* key, T& value) {
            NullWhenEmpty<T> member{value};
            visit(key, member);
        };
        visit("bD", record.backupData);
        visit("bDA", record.wasBackupDataApplied);
        // An empty id is written as null, a filled one as its text. Switching a member between
        // orNull and visit alters what is stored for the empty case, though the key stays the
        // same.
        orNull("playerId", record.playerId);
        visit("sSq", record.saveSequence);
        visit("iT", record.isTester);
        visit("uHETS", record.unlimitedHeartsEventTimeStamp);
        orNull("cUHE", record.currentUnlimitedHeartsEvent);
        // LayoutOf recognises the current layout by this key together with "pP" when the version
        // is old or unreadable. Renaming either, or leaving it out while empty, would make such
        // saves look older or unknown.
        visit("cT", record.coinTransactions);
        visit("sBT", record.blimkBerryTransactions);
        orNull("cMId", record.currentMissionId);
        visit("lILCMR", record.levelIndexOfLastCollectedMissionReward);
        visit("lLC", record.lastLevelCompleted);
        visit("cLA", record.currentLevelAttempts);
        visit("bIU", record.boosterInventoryUpdatedOn);
        visit("bI", record.boosterInventory);
        visit("mP", record.missionProgress);
        visit("rHR", record.recentHeartsRecieved);
        orNull("facebookId", record.facebookId);
        visit("eFbI", record.earnedFacebookIncent);
        visit("eFbLI", record.earnedFacebookLikeIncent);
        orNull("appleId", record.appleId);
        visit("hSQF", record.hasSeenQuestFtue);
        visit("cQSL", record.currentQuestStatusList);
        visit("lQRT", record.lastQuestRefreshTime);
        visit("lQCT", record.lastQuestChangeTime);
        visit("eQ", record.encounteredQuests);
        visit("dGLTA", record.dailyGiftLastTimeAwarded);
        visit("cF", record.completedFtues);
        visit("uFSC", record.usedFreebeeSecondChance);
        visit("sFSC", record.seenFTUESecondChance);
        visit("dGS", record.dailyGiftStreak);
        visit("tBU", record.totalBoostersUsed);
        visit("tOI", record.timeOfInstall);
        visit("rvVT", record.rvViewsToday);
        visit("rvLVT", record.rvLastViewTime);
        visit("rvVTDB", record.rvViewsTodayDoubleBerries);
        visit("rvLVTDB", record.rvLastViewTimeDoubleBerries);
        visit("rvCV", record.rvCollectionViews);
        visit("rvLVTC\t", record.rvLastViewTimeCollection);
        visit("rvFB", record.rvInGameBoosterViews);
        visit("rvLVIGB", record.rvLastViewInGameBooster);
        visit("iVT", record.interstitialViewsToday);
        visit("iPSV", record.interstitialPlaysSinceView);
        visit("iLVT", record.interstitialLastViewTime);
        visit("iGPE", record.interstitialGracePeriodEndDate);
        visit("uIM", record.UnlockedInfinityMode);
        visit("hILC", record.highestInfinityLevelCompleted);
        visit("cILI", record.currentInfinityLevelInfo);
        // One letter apart from "aCId" below, which belongs to activeChallengeId. The area
        // challenge and the other challenge are stored side by side.
        visit("aaCId", record.activeAreaChallengeId);
        visit("acP", record.areaChallengeProgress);
        visit("acRC", record.areaChallengeRewardCollected);
        visit("acCA", record.areaChallengeCrownsAcquired);
        visit("aCId", record.activeChallengeId);
        visit("cP", record.challengeProgress);
        visit("cRC", record.challengeRewardCollected);
        visit("aLCPS", record.allLevelsCompletedPopupShown);
        visit("cCA", record.challengeCrownsAcquired);
        visit("iLP", record.infinityLevelsPlayed);
        visit("sEP", record.seasonalEventsPlayed);
        orNull("aSE", record.activeSeasonalEventId);
        visit("aSEC", record.activeSeasonalEventCohort);
        orNull("aSECN", record.activeSeasonalEventCohortName);
        visit("aSEP", record.activeSeasonalEventProgress);
        visit("aSESP", record.activeSeasonalEventSeenProgress);
        visit("aSEPHS", record.activeSeasonalEventPlayerHasSeen);
        visit("aSEPTW", record.activeSeasonalEventPaidToWin);
        visit("aSEPST", record.activeSeasonalEventPlayerStartTime);
        visit("aSI", record.blimksSeenInventory);
        visit("dSI", record.decorationsSeenInventory);
        visit("lSI", record.locationsSeenInventory);
        visit("lSFTI", record.locationsSeenFirstTimeInventory);
        visit("aMEId", record.activeMinimapEventId);
        visit("aMEP", record.activeMinimapEventProgress);
        visit("sFPS", record.shopFTUEPopupShown);
        visit("cSFPS", record.coinShopFTUEPopupShown);
        visit("cLFPS", record.completeLocationFTUEPopupShown);
        visit("cAFPS", record.completeAreaFTUEPopupShown);
        visit("aMEFPS", record.activeMinimapEventFTUEPopupShown);
        visit("aMETOPS", record.activeMinimapEventTimeOutPopupShown);
        visit("aMEST", record.activeMinimapEventStartTime);
        visit("aMELLO", record.activeMinimapEventLastLevelOutcome);
        visit("aMLLOD", record.activeMinimapLastLevelOutcomeDate);
        visit("aMESB", record.activeMinimapEventSendBacks);
        visit("aMEIAS", record.activeMinimapEventIntroAnimShown);
        visit("aMERG", record.activeMinimapEventRewardsGiven);
        visit("mEP", record.minimapEventsPlayed);
        visit("cCLId", record.CurrentCollectionLocationId);
        visit("uCL", record.UnlockedCollectionLocations);
        orNull("nLIdFS", record.NewLocationIdForSale);
        visit("nLSET", record.NewLocationSaleEndTime);
        visit("dBCG", record.discontinuedBoostersCreditGiven);
        orNull("cSEId", record.currentStreakEventId);
        visit("cSP", record.currentStreakProgress);
        visit("uVSP", record.userViewedStreakProgress);
        visit("sEE", record.streakEventsEnded);
        visit("hOIFTA", record.hasOptedInForTargetedAds);
        visit("sBLCT", record.blimkBerriesLastCollectedTime);
        visit("hS", record.highScore);
        visit("sFS", record.blimkberryFTUEShown);
        visit("sDFS", record.blimkberryDecorationsFTUEShown);
        visit("sCS", record.blimkberryCoinConverted);
        visit("sRFS", record.blimkRequestFTUEShown);
        visit("sLRT", record.blimkLastRequestTime);
        visit("lS", record.levelScores);
        visit("sDR", record.blimkDecorRequests);
        visit("adSR", record.adBlimkberryReward);
        visit("sbSR", record.blimkberryReward);
        visit("adCR", record.adCoinReward);
        // ToJson may afterwards replace what is written here with null.
        visit("rDL", record.RewardedDecorationLocations);
        visit("pSFS", record.placementStorageFTUEShown);
        visit("rAFS", record.rewardedAdsFTUEShown);
        visit("cFS", record.carouselFTUEShown);
        visit("hDFS", record.hardDifficultyFTUEShown);
        visit("pOR", record.pendingOfferwallRewards);
        visit("hCL", record.brusksChallengeLog);
        visit("aCL", record.areaChallengeLog);
        visit("adFPA", record.adFreePointsAccumulated);
        orNull("aSS", record.activeSpecialSales);
        orNull("tSS", record.temporalSpecialSales);
        orNull("bSS", record.boughtSpecialSales);
        visit("lTCE", record.lastTimeChooseOneEventPlayer);
        visit("rtCE", record.retryTimesChooseOneEvent);
        orNull("pLo", record.playerLocations);
        orNull("smA", record.activeBlimkCollectionMissions);
        visit("smC", record.blimkCollectionMissionsCompleted);
        visit("slCos", record.npcSelectedCostumes);
        visit("owCos", record.ownedCostumes);
        // The second of the two keys by which LayoutOf knows this layout.
        visit("pP", record.placematPositions);
        visit("iapPH", record.iapPurchaseHistory);
        visit("grT", record.grantedTransactions);
        orNull("rwD", record.rewardsDue);
        visit("uNPC", record.unlockedNPCs);
        visit("sIds", record.swrveIds);
        visit("pL", record.playerLanguage);
        // Adds the members whose keys are the same in both layouts. BlimksPlayerData213 calls this
        // as well, so a change to that list reaches older records too.
        record.Members(visit);
    }
};

} // namespace

// The const_cast is there because StoredLayout needs a reference it could also read into, one list
// of members serving both directions.
Json BlimksPlayerData::ToJson() const {
    Json json = Vektal::ToJson(StoredLayout{const_cast<BlimksPlayerData&>(*this)}); // Writing changes nothing.
    // Added after the members, as the version is no member of the record. LayoutOf finds it
    // whatever the case of its letters.
    json["Version"] = GetVersion();
    // Restores the null that was read, so that a save made before
    // CorrectRewardedDecorationLocation has run does not lose the mark. Once a location has been
    // added, the list itself is written, even if the flag is still set.
    if (m_lacksRewardedLocations && RewardedDecorationLocations.empty()) {
        json[RewardedLocationsKey] = nullptr;
    }
    return json;
}

bool BlimksPlayerData::FromJson(const Json& json) {
    StoredLayout layout{*this};
    // contains must come first, because [] on a const object may not be used with a key that is
    // absent. A missing key leaves the flag false; only an explicit null sets it. It is assigned
    // on every read, so nothing lingers from an earlier one.
    m_lacksRewardedLocations = json.contains(RewardedLocationsKey) && json[RewardedLocationsKey].is_null();
    return Vektal::FromJson(json, layout);
}

} // namespace Vektal
