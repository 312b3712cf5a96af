#include "services/Saves/RecordMerge.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Util/Strings.h"
#include "services/Record/IdLists.h"
#include "services/Saves/RecordRepair.h"

#include <tuple>

namespace Vektal {
namespace {

using R = BlimksPlayerData;
/// The outcome of a minimap level won whose map has not shown the win yet.
constexpr std::string_view MinimapWin = "WIN";

/// The merged record begins as the local one, so a field without a rule keeps its local value.
class Merger {
public:
    Merger(const R& local, const R& remote) : m_local(local), m_remote(remote), m_merged(local) {}

    R Merge() && {
        MergeIdentity();
        MergeProgress();
        MergeHeartsAndWealth();
        MergeVillage();
        MergeChallenges();
        MergeEvents();
        MergeOffers();
        MergeAdvertising();
        MergeTutorials();
        return std::move(m_merged);
    }

private:
    // The rules. Each takes pointers to members.

    void Either(auto... flags) { ((m_merged.*flags = m_local.*flags || m_remote.*flags), ...); }
    /// Of times, the later; the local one on a tie.
    void Larger(auto... fields) { ((m_merged.*fields = std::max(m_local.*fields, m_remote.*fields)), ...); }
    void Earlier(auto... times) { ((m_merged.*times = std::min(m_local.*times, m_remote.*times)), ...); }
    void Union(auto... lists) { ((m_merged.*lists = IdLists::Union(m_local.*lists, m_remote.*lists)), ...); }
    void Longer(auto... lists) { (RemoteIf((m_remote.*lists).size() > (m_local.*lists).size(), lists), ...); }
    void RemoteIf(bool condition, auto... fields) {
        if (condition) {
            ((m_merged.*fields = m_remote.*fields), ...);
        }
    }

    [[nodiscard]] bool Same(auto field) const { return m_local.*field == m_remote.*field; }
    [[nodiscard]] bool RemoteLeads(auto field) const { return m_remote.*field > m_local.*field; }
    [[nodiscard]] bool LocalLeads(auto field) const { return m_local.*field > m_remote.*field; }

    /// A time, and what was true at that time, from the side that has the later one.
    void Latest(auto time, auto... fields) { RemoteIf(RemoteLeads(time), time, fields...); }

    void MergeIdentity() {
        m_merged.playerId.clear();
        m_merged.playerLanguage = Localization::GetLanguage();
        RemoteIf(m_local.facebookId.empty(), &R::facebookId);
        RemoteIf(m_local.appleId.empty(), &R::appleId);
        RemoteIf(!m_local.backupData || m_local.backupData->placematData.npcs.empty(), &R::backupData);
        Either(&R::isTester, &R::wasBackupDataApplied, &R::earnedFacebookIncent, &R::earnedFacebookLikeIncent);
        Earlier(&R::timeOfInstall);
        Larger(&R::saveSequence);
        Union(&R::swrveIds);
    }

    void MergeProgress() {
        Larger(&R::highestLevelCompletedIndex, &R::lastLevelCompleted, &R::levelIndexOfLastCollectedMissionReward,
               &R::highScore);
        // The day of the gift goes with the later gift, so that a streak broken on one device stays broken.
        Latest(&R::dailyGiftLastTimeAwarded, &R::dailyGiftStreak);
        RemoteIf(!LocalLeads(&R::highestLevelCompletedIndex), &R::currentLevelAttempts, &R::currentMissionId,
                 &R::missionProgress, &R::recentHeartsRecieved);
        for (const auto& [level, best] : m_remote.levelScores) {
            m_merged.AddLevelScore(level, best.score);
        }
        Union(&R::blimkCollectionMissionsCompleted);
    }

    void MergeHeartsAndWealth() {
        Latest(&R::heartReplenishStartTime, &R::hearts, &R::extraHearts);
        Larger(&R::unlimitedHeartsEndTime, &R::totalBoostersUsed, &R::blimkBerriesLastCollectedTime);
        RemoteIf(!LocalLeads(&R::unlimitedHeartsEventTimeStamp), &R::unlimitedHeartsEventTimeStamp,
                 &R::currentUnlimitedHeartsEvent);
        if (RemoteLeads(&R::boosterInventoryUpdatedOn)) {
            // Only the counts: whoever listens to the live stock goes on listening.
            m_merged.boosterInventory.items = m_remote.boosterInventory.items;
            m_merged.boosterInventoryUpdatedOn = m_remote.boosterInventoryUpdatedOn;
        }
        Either(&R::discontinuedBoostersCreditGiven);
        m_merged.coinTransactions = Ledgers::Merge(m_local.coinTransactions, m_remote.coinTransactions);
        m_merged.blimkBerryTransactions =
            Ledgers::Merge(m_local.blimkBerryTransactions, m_remote.blimkBerryTransactions);
        m_merged.ConvertCoinsToBlimkberries();
    }

    void MergeVillage() {
        // Before the locations are joined, because a missing list is filled from the record's own.
        m_merged.CorrectRewardedDecorationLocation();
        if (m_remote.RewardedDecorationLocations.size() >= m_merged.RewardedDecorationLocations.size()) {
            m_merged.RewardedDecorationLocations = m_remote.RewardedDecorationLocations;
        }
        Union(&R::unlockedNPCs, &R::blimksSeenInventory, &R::decorationsSeenInventory, &R::locationsSeenInventory,
              &R::locationsSeenFirstTimeInventory, &R::UnlockedCollectionLocations, &R::ownedCostumes);
        Longer(&R::playerLocations, &R::npcSelectedCostumes);
        Larger(&R::blimkLastRequestTime);
        m_merged.placematPositions = MergePlacematPositions(m_local.placematPositions, m_remote.placematPositions,
                                                            m_merged.UnlockedCollectionLocations);
        CorrectPlacematData(m_merged.placematPositions, m_merged.UnlockedCollectionLocations);
    }

    void MergeChallenges() {
        Either(&R::UnlockedInfinityMode);
        RemoteIf(!LocalLeads(&R::highestInfinityLevelCompleted), &R::infinityLevelsPlayed);
        Larger(&R::highestInfinityLevelCompleted, &R::challengeCrownsAcquired, &R::areaChallengeCrownsAcquired);
        if (Same(&R::activeChallengeId)) {
            Larger(&R::challengeProgress);
            Either(&R::challengeRewardCollected);
        }
        if (Same(&R::activeAreaChallengeId)) {
            Larger(&R::areaChallengeProgress);
            Either(&R::areaChallengeRewardCollected);
        }
    }

    void MergeEvents() {
        Union(&R::seasonalEventsPlayed, &R::minimapEventsPlayed);
        if (Same(&R::activeSeasonalEventId)) {
            Larger(&R::activeSeasonalEventProgress, &R::activeSeasonalEventSeenProgress);
            Either(&R::activeSeasonalEventPlayerHasSeen, &R::activeSeasonalEventPaidToWin);
            Earlier(&R::activeSeasonalEventPlayerStartTime);
        }
        if (Same(&R::activeMinimapEventId)) {
            RemoteIf(!LocalFurtherOnTheMinimap(), &R::activeMinimapEventSendBacks, &R::activeMinimapEventProgress,
                     &R::activeMinimapEventLastLevelOutcome, &R::activeMinimapLastLevelOutcomeDate);
            Either(&R::activeMinimapEventFTUEPopupShown, &R::activeMinimapEventIntroAnimShown,
                   &R::activeMinimapEventTimeOutPopupShown, &R::activeMinimapEventRewardsGiven);
        }
        Earlier(&R::activeMinimapEventStartTime);
        MergeStreak();
    }

    /// Of two copies of the same minimap event, the one further on: first the one sent back to the first level more
    /// often, since a stale copy has not seen that loss yet; then the one with more levels won; then, of the same
    /// levels won, the one whose last win the map has shown, for a win not yet shown pays its checkpoint when it is;
    /// and only then the later outcome. By dates alone, a device whose clock is behind would lose the levels won since
    /// to an older copy, or have a checkpoint paid again.
    [[nodiscard]] bool LocalFurtherOnTheMinimap() const {
        const auto place = [](const R& record) {
            return std::tuple(record.activeMinimapEventSendBacks, record.activeMinimapEventProgress,
                              record.activeMinimapEventLastLevelOutcome != MinimapWin,
                              record.activeMinimapLastLevelOutcomeDate);
        };
        return place(m_local) > place(m_remote);
    }

    /// The streak event that is set goes, with the larger counters; but one whose end either side has shown is over
    /// on both, so that it never comes back, nor pushes out the event joined after it.
    void MergeStreak() {
        Union(&R::streakEventsEnded);
        const auto over = [this](const std::string& id) { return IdLists::Has(m_merged.streakEventsEnded, id); };
        if (!over(m_remote.currentStreakEventId)) {
            RemoteIf(!m_remote.currentStreakEventId.empty(), &R::currentStreakEventId);
            Larger(&R::currentStreakProgress, &R::userViewedStreakProgress);
        }
        if (over(m_merged.currentStreakEventId)) {
            m_merged.currentStreakEventId.clear();
            m_merged.currentStreakProgress = 0;
            m_merged.userViewedStreakProgress = 0;
        }
    }

    void MergeOffers() {
        m_merged.temporalSpecialSales.clear();
        Longer(&R::activeSpecialSales);
        Union(&R::boughtSpecialSales);
        // A purchase granted on either device is granted to the player.
        m_merged.grantedTransactions =
            GrantedTransactions::Union(m_local.grantedTransactions, m_remote.grantedTransactions);
        MergeLocationSale();

        const auto second = [](const IapPurchaseInfo& purchase) { return purchase.date.ToString(); };
        for (const IapPurchaseInfo& purchase : m_remote.iapPurchaseHistory) {
            // Against what is merged so far: two purchases in one second are one, whichever side has them.
            if (std::ranges::count(m_merged.iapPurchaseHistory, second(purchase), second) == 0) {
                m_merged.iapPurchaseHistory.push_back(purchase);
            }
        }
    }

    void MergeLocationSale() {
        if (Same(&R::NewLocationIdForSale)) {
            Earlier(&R::NewLocationSaleEndTime);
        } else if (!m_remote.NewLocationIdForSale.empty()) {
            RemoteIf(m_local.NewLocationIdForSale.empty() || RemoteLeads(&R::NewLocationSaleEndTime),
                     &R::NewLocationIdForSale, &R::NewLocationSaleEndTime);
        }
        if (m_merged.NewLocationIdForSale.empty()) {
            m_merged.NewLocationSaleEndTime = 0;
        }
    }

    void MergeAdvertising() {
        Either(&R::hasOptedInForTargetedAds);
        Larger(&R::interstitialGracePeriodEndDate, &R::pendingOfferwallRewards, &R::adFreePointsAccumulated);
        Latest(&R::rvLastViewTime, &R::rvViewsToday);
        Latest(&R::rvLastViewTimeDoubleBerries, &R::rvViewsTodayDoubleBerries);
        Latest(&R::interstitialLastViewTime, &R::interstitialViewsToday, &R::interstitialPlaysSinceView);
        const auto latestOrMore = [this](auto time, auto views) { Same(time) ? Larger(views) : Latest(time, views); };
        latestOrMore(&R::rvLastViewTimeCollection, &R::rvCollectionViews);
        latestOrMore(&R::rvLastViewInGameBooster, &R::rvInGameBoosterViews);
    }

    void MergeTutorials() {
        Union(&R::completedFtues);
        Either(&R::shopFTUEPopupShown, &R::coinShopFTUEPopupShown, &R::hasSeenQuestFtue, &R::usedFreebeeSecondChance,
               &R::seenFTUESecondChance, &R::completeLocationFTUEPopupShown, &R::completeAreaFTUEPopupShown,
               &R::blimkberryFTUEShown, &R::blimkberryDecorationsFTUEShown, &R::blimkRequestFTUEShown,
               &R::placementStorageFTUEShown, &R::rewardedAdsFTUEShown, &R::carouselFTUEShown,
               &R::hardDifficultyFTUEShown);
    }

    const R& m_local;
    const R& m_remote;
    R m_merged;
};

bool IsDecoration(const NpcPlacematData& entry) {
    return BlimkDatabase::Instance()->GetNpcType(entry.npcId) == NpcType::DECORATION;
}

bool HasUniqueDecorationIds(const PlacematPlayerData& placements) {
    return std::ranges::any_of(placements.npcs, [](const NpcPlacematData& entry) {
        return entry.npcId != entry.uniqueNpcId && IsDecoration(entry);
    });
}

/// Tidies an entry and gives the id to merge it under; none if it is to be dropped.
std::optional<std::string> Normalise(NpcPlacematData& entry, const IdLists::List& unlockedLocations,
                                     bool uniqueIdsInUse) {
    if (entry.uniqueNpcId.empty()) {
        entry.uniqueNpcId = entry.npcId;
    }
    if (entry.location.empty()) {
        entry.location = LocationIds::Village;
    }
    if (!IdLists::Has(unlockedLocations, entry.location)) {
        entry.location = LocationIds::Inventory;
        entry.tilePosition = int2::zero;
    }
    std::string id = entry.uniqueNpcId;
    if (id.empty() || Strings::Contains(id, "GoldBox")) {
        return std::nullopt;
    }
    const bool oneOfAKind = id == NpcPlacematData::StartingHouseId;
    if (id == entry.npcId && !oneOfAKind && entry.location != LocationIds::Inventory && IsDecoration(entry)) {
        // Once any decoration has a suffix, one without is the stale twin of a renamed one. The starting house
        // has no twin to be stale against, so it keeps its plain id and both sides' copies meet under it.
        if (uniqueIdsInUse) {
            return std::nullopt;
        }
        entry.uniqueNpcId = NpcPlacematData::NewDecorationId(id);
    }
    return id;
}

} // namespace

BlimksPlayerData MergePlayerData(const BlimksPlayerData& local, const BlimksPlayerData& remote) {
    BlimksPlayerData corrected = remote;
    corrected.CorrectRewardedDecorationLocation();
    return Merger(local, corrected).Merge();
}

PlacematPlayerData MergePlacematPositions(PlacematPlayerData local, PlacematPlayerData remote,
                                          const std::vector<std::string>& unlockedLocations) {
    const bool uniqueIdsInUse = HasUniqueDecorationIds(local) || HasUniqueDecorationIds(remote);
    const bool localWins = remote.npcs.size() <= local.npcs.size();

    OrderedMap<std::string, NpcPlacematData> byId;
    for (NpcPlacematData& entry : local.npcs) {
        if (const auto id = Normalise(entry, unlockedLocations, uniqueIdsInUse)) {
            byId.TryAdd(*id, entry);
        }
    }
    for (size_t index = 0; index < remote.npcs.size(); ++index) {
        NpcPlacematData& entry = remote.npcs[index];
        const auto id = Normalise(entry, unlockedLocations, uniqueIdsInUse);
        if (!id || (localWins && byId.contains(*id))) {
            continue;
        }
        if (remote.npcs.size() == local.npcs.size()) {
            entry.location = local.npcs[index].location;
            entry.tilePosition = local.npcs[index].tilePosition;
        }
        byId[*id] = entry;
    }

    PlacematPlayerData merged;
    merged.TileSpacesHaveBeenAssigned = local.TileSpacesHaveBeenAssigned || remote.TileSpacesHaveBeenAssigned;
    for (auto& [id, entry] : byId) {
        merged.npcs.push_back(std::move(entry));
    }
    return merged;
}

} // namespace Vektal
