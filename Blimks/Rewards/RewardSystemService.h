#pragma once

#include "engine/Core/Singleton.h"
#include "model/Rewards/RewardData.h"
#include "model/Rewards/RewardTypes.h"

#include <algorithm>
#include <optional>

namespace Vektal {

class BlimksSaveService;
class HeartService;
class IDownloadManager;
class DailyGiftRewardsDatabase;
class RewardDatabase;

/// Turns the reward table into chests and grants rewards to the player. It shows nothing: a giver draws or builds a
/// `RewardData`, presents it with the reward popup, and grants it here, as a rule when the popup is done. Granting
/// changes the live collection record only; the giver saves.
///
/// The table is the built-in one until "RewardDatabaseV3.json" has been downloaded and reads; a table that cannot be
/// read, or that names goods this game does not know, is refused with a logged reason and the one in use stays.
class RewardSystemService : public Component, public Singleton<RewardSystemService> {
public:
    /// The types that a rule-made chest picks its boosters from.
    static constexpr std::array<BoosterType, 7> BoosterTypePool{
        BoosterType::DragonFly,     BoosterType::SuperFill,   BoosterType::MoreBubbles, BoosterType::RainbowBubble,
        BoosterType::HorizontalZap, BoosterType::VerticalZap, BoosterType::ColorClear};

    static void Describe(Fields<RewardSystemService>& fields);
    /// Once, at start-up: from the template "RewardSystemService", kept across scenes.
    static void CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager);

    void OnDestroy() override;

    // Draws. Each gives a fresh copy, rolled, that belongs to the caller.
    /// A rule-made chest for the level-cap challenge's kinds, else a draw from the type's pool, else its default.
    RewardData GetRewardForChestType(int highestLevel, ChestType chestType);
    /// Never empty-handed: an empty pool gives the default reward of `defaultChestType`.
    RewardData GetRewardForChestPool(int highestLevel, int chestPool, ChestType defaultChestType);
    /// Among the current cohort's rows of that pool whose boosters are unlocked by `highestLevel` + 1. None when no
    /// row qualifies or their weights total 0.
    std::optional<RewardData> GetWeightedRandomRewardFromPool(int highestLevel, int pool);
    [[nodiscard]] static RewardData GetDefaultRewardForChestType(ChestType chestType);
    [[nodiscard]] static int GetPoolForChestType(ChestType chestType) { return ChestPools::PoolOf(chestType); }

    // The daily gift calendar.
    /// `streakDay` counts from 1.
    [[nodiscard]] static ChestType GetBoxTypeForDay(int streakDay);
    /// `day` counts from 0. None without a daily table.
    std::optional<RewardData> GetRewardForDailyCalendar(int day);
    [[nodiscard]] bool IsDailyRewardChest(int day) const;

    // Challenge ranks.
    [[nodiscard]] static ChestType GetChestTypeForBruskRank(int rank);
    RewardData GetRewardBasedOnRankForBrusksChallenge(int rank);
    /// 1 for ranks 1 to 20, 2 to 50, 3 to 100; 0 for any other.
    [[nodiscard]] static int GetConvertedRank(int rank);
    /// From the challenge's pool plus the converted rank, with every row a candidate; `Wood` when it is empty.
    RewardData GetRewardBasedOnRankForAreaChallenge(int challengeRewardPool, int rank);

    // What a chest's tooltip lists.
    [[nodiscard]] PossibleRewards GetPossibleRewardsForChestType(ChestType chestType) const;
    [[nodiscard]] PossibleRewards GetPossibleRewardsForChestPool(int pool) const;

    // Granting, to the live record; nothing is saved.
    /// Every tuple in order, with `UpdateInventory`.
    void UpdateRewardDataInInventory(const RewardData& data, RewardSequenceType rewardSequenceType);
    /// `skuId` is the store's product id for the goods of a purchase, else empty.
    void UpdateInventory(const BoosterTouple& reward, RewardSequenceType type, std::string_view skuId = {});
    /// Whether granting a tuple of this kind gives the village player something. The boosters that the village no
    /// longer has (the aim line among them), the level's own super fill and `None` give nothing, so a table that
    /// offers them as a prize would show what the player never gets.
    [[nodiscard]] static constexpr bool Grants(BoosterType type) {
        using enum BoosterType;
        switch (type) {
        case CoinsSingle:
        case BlimkberrySingle:
        case UnlimitedHearts:
        case ExtraHearts:
        case NPCUnlock:
        case NpcCostume:
            return true;
        default:
            return IsStocked(type);
        }
    }
    /// The boosters that the record keeps a stock of: the same seven that a rule-made chest picks from.
    [[nodiscard]] static constexpr bool IsStocked(BoosterType type) {
        return std::ranges::find(BoosterTypePool, type) != BoosterTypePool.end();
    }

    /// The table in use.
    [[nodiscard]] RewardDatabase& Database() const { return *m_rewardDatabase; }
    /// The cohort whose rows are drawn, read afresh each time.
    [[nodiscard]] static std::string Cohort();

private:
    void Init(BlimksSaveService* saveService, IDownloadManager* downloadManager);
    void LoadDownloadedTable();
    void CheckForDownload();
    void OnDownloadResult(const std::string& fileName, bool isSuccessful);
    void OnSceneLoaded();
    [[nodiscard]] static RewardData GetRewardForBruskChest(int randomBoosterCount, int unlimitedHeartsHours);
    [[nodiscard]] PossibleRewards RangesOf(const std::vector<const RewardData*>& rows) const;

    Ref<BlimksSaveService> m_saveService;
    Ref<IDownloadManager> m_downloadManager;
    Ref<RewardDatabase> m_rewardDatabase;
    /// The days of the 28-day calendar; may be absent.
    Ref<const DailyGiftRewardsDatabase> m_dailyRewardDataBase;
    Ref<HeartService> m_heartService;
};

} // namespace Vektal
