#pragma once

#include "engine/Core/Node.h"
#include "model/Hub/EconomyTables.h"

namespace Vektal {

class UIContainer;

using ChestRewardAmounts = OrderedMap<Ref<MissionRewardData>, int>;

/// Lays out the rewards of a chest popup. Those that it has been handed it credits once, however the popup is closed;
/// a boss's chest is handed none, because the level has paid it already.
class ChestController : public Component {
public:
    static constexpr std::size_t MaxRewards = 9;

    static void Describe(Fields<ChestController>& fields);

    /// Draws an amount from each range and adds it to the player's inventory.
    static void SaveRewards(const RewardVector2Dictionary& rewards);

    void Awake() override;

    void SetChestRewardsAmounts(ChestRewardAmounts rewards) { m_unpaidRewards = std::move(rewards); }
    void SetRewards();
    void ShowRewards();
    void SkipRewardsSequence();

private:
    [[nodiscard]] int RewardCount() const;
    void PayRewards();

    Ref<UIContainer> m_oneRewardContainer;
    Ref<UIContainer> m_moreRewardsContainer;
    std::vector<Ref<Node>> m_chestRewardList;

    ChestRewardAmounts m_unpaidRewards;
};

} // namespace Vektal
