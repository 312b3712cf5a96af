#pragma once

#include "engine/Graph/GraphAction.h"
#include "model/Rewards/RewardData.h"
#include "platform/Store/IStore.h"

#include <deque>

namespace Vektal {

class RewardSequencePopup;

/// At the village's entry, the goods of purchases that the store handed over while nobody was buying: a purchase that
/// was paid after its wait gave up, or before a kill. Each comes out of a gold chest, and is granted, saved and then
/// confirmed to the store; one whose goods the record holds already is confirmed without a second grant.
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
    Ref<RewardSequencePopup> m_popup;
    double m_started = 0;
    int m_framesSinceConnected = 0;
    bool m_asked = false;
};

} // namespace Vektal
