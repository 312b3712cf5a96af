#pragma once

#include "Blimks/Village/Ads/AdRewardScreen.h"

namespace Vektal {

/// A watched video's reward for the village's video buttons: the reward sequence without a chest, and the reward
/// service's booking.
class AdRewards final : public AdRewardScreen {
public:
    [[nodiscard]] static AdRewards& Shared();

    [[nodiscard]] Component* Open(Object& owner, const RewardData& reward, std::function<void()> done) override;
    void Close(Object& owner, Component& sequence) override;
    bool Grant(const RewardData& reward) override;
};

} // namespace Vektal
