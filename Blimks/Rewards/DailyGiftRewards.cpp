/*
 * Turns a day of the daily gift into the reward to hand out. GetReward reads the entry for the day
 * and picks a chest, a character, a costume or a plain booster, in that order of preference, and
 * leaves the granting to its caller.
 */
#include "Blimks/Rewards/DailyGiftRewards.h"

#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "engine/Data/Fields.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

void DailyRewardData::Describe(Fields<DailyRewardData>& fields) {
    fields.Add("isChest", &DailyRewardData::isChest);
    // The stored name begins with a capital, unlike the member, and has to stay so for existing
    // data to load.
    fields.Add("BoosterType", &DailyRewardData::boosterType);
    fields.Add("amount", &DailyRewardData::amount);
    fields.Add("npcIds", &DailyRewardData::npcIds);
    fields.Add("costumesIds", &DailyRewardData::costumesIds);
}

void DailyGiftRewardsDatabase::Describe(Fields<DailyGiftRewardsDatabase>& fields) {
    fields.Add("m_entries", &DailyGiftRewardsDatabase::m_entries);
}

std::optional<RewardData> DailyGiftRewardsDatabase::GetReward(int day, RewardSystemService& rewards,
                                                              const BlimksPlayerData& record) const {
    // Days count from 0 here, while the box type is asked for from 1: day 6 asks for the box of
    // day 7.
    if (day < 0 || day >= static_cast<int>(m_entries.size())) {
        return std::nullopt;
    }
    const DailyRewardData& entry = m_entries[day];
    if (entry.isChest) {
        return rewards.GetRewardForChestType(record.highestLevelCompletedIndex,
                                             RewardSystemService::GetBoxTypeForDay(day + 1));
    }
    RewardData reward;
    if (!entry.npcIds.empty()) {
        const std::vector<std::string> owned = record.GetOwnedNpcs();
        // The first character not yet owned is taken: from A, B and C with A owned, it is B. If
        // all are owned, the reward comes back without boosters, which differs from the nullopt
        // for a day out of range.
        const auto id = std::ranges::find_if(
            entry.npcIds, [&](const std::string& npc) { return std::ranges::find(owned, npc) == owned.end(); });
        if (id != entry.npcIds.end()) {
            reward.boosters.emplace_back(BoosterType::NPCUnlock, 1, *id);
        }
    } else if (!entry.costumesIds.empty()) {
        const CostumesManager* costumes = CostumesManager::Instance();
        const std::vector<std::string>* owned = costumes != nullptr ? costumes->GetPlayerOwnedCostumes() : nullptr;
        const auto id = std::ranges::find_if(entry.costumesIds, [&](const std::string& costume) {
            // Without a list of owned costumes none counts as owned, so the first one of the entry
            // is given.
            return owned == nullptr || std::ranges::find(*owned, costume) == owned->end();
        });
        if (id != entry.costumesIds.end()) {
            reward.boosters.emplace_back(BoosterType::NpcCostume, *id);
        }
    } else {
        reward.boosters.emplace_back(entry.boosterType, entry.amount);
    }
    return reward;
}

bool DailyGiftRewardsDatabase::IsChestDay(int day) const {
    // The range is checked before the entry is read, so a day outside the list is simply not a
    // chest day.
    return day >= 0 && day < static_cast<int>(m_entries.size()) && m_entries[day].isChest;
}

} // namespace Vektal
