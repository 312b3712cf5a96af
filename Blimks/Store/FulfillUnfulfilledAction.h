#pragma once

#include "engine/Graph/GraphAction.h"
#include "model/Rewards/RewardData.h"
#include "model/Store/SpecialSaleData.h"
#include "platform/Store/IStore.h"

#include <deque>
#include <optional>

namespace Vektal {

class RewardSequencePopup;

/// At the village's entry, the goods of purchases that the store handed over while nobody was buying: a purchase that
/// was paid after its wait gave up, or before a kill. Each comes out of a gold chest, and is granted, saved and then
/// confirmed to the store; one whose goods the record holds already is confirmed without a second grant. A sale's
/// purchase gives the sale's goods and leaves the sale bought.
class FulfillUnfulfilledAction : public GraphAction {
public:
    /// How long the entry waits for the store to connect, and then for it to hand its purchases over.
    static constexpr double ConnectSeconds = 3;
    static constexpr int HandOverFrames = 10;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void Next();
    void OnChestDone();

    std::deque<Product> m_products;
    RewardData m_reward;
    /// The sale that the product in the chest stands for, if any.
    std::optional<SpecialSaleData> m_sale;
    Ref<RewardSequencePopup> m_popup;
    double m_started = 0;
    int m_framesSinceConnected = 0;
    bool m_asked = false;
};

} // namespace Vektal
