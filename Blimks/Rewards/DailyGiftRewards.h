#pragma once

#include "engine/Data/Resources.h"
#include "model/Rewards/RewardData.h"
#include "model/Rewards/RewardTypes.h"

#include <optional>
#include <vector>

namespace Vektal {

class BlimksPlayerData;
class RewardSystemService;

/// One day of the 28-day calendar: a chest, a character, a costume or an amount of goods.
struct DailyRewardData {
    static void Describe(Fields<DailyRewardData>& fields);

    bool isChest = false;
    BoosterType boosterType = BoosterType::None;
    int amount = 0;
    /// A character day gives the first that the player does not own.
    std::vector<std::string> npcIds;
    /// A costume day gives the first that the player does not own.
    std::vector<std::string> costumesIds;
};

/// The days of the 28-day calendar, position 0 for day 1. The reward service holds it.
class DailyGiftRewardsDatabase : public DataAsset {
public:
    static constexpr int CalendarDays = 28;

    static void Describe(Fields<DailyGiftRewardsDatabase>& fields);

    /// None past the last entry. A chest day draws its chest from the service; a character or costume day whose
    /// candidates are all owned gives a reward without goods.
    [[nodiscard]] std::optional<RewardData> GetReward(int day, RewardSystemService& rewards,
                                                      const BlimksPlayerData& record) const;
    [[nodiscard]] bool IsChestDay(int day) const;
    [[nodiscard]] const std::vector<DailyRewardData>& Entries() const { return m_entries; }
    void SetEntries(std::vector<DailyRewardData> entries) { m_entries = std::move(entries); }

private:
    std::vector<DailyRewardData> m_entries;
};

} // namespace Vektal
