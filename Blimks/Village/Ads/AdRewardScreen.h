#pragma once

#include "engine/Core/Component.h"
#include "model/Rewards/RewardData.h"

#include <functional>

namespace Vektal {

/// How the village's video buttons show a watched video's reward and book it. The rewards implement it and hand it
/// over when they register; without them a video's reward is neither shown nor booked.
class AdRewardScreen {
public:
    virtual ~AdRewardScreen() = default;

    [[nodiscard]] static AdRewardScreen* Instance() { return s_instance; }
    static void SetInstance(AdRewardScreen* screen) { s_instance = screen; }

    /// Opens the reward's sequence in front of every popup, and calls `done`, held by `owner`, once it ends. Null,
    /// and nothing called, without the popup.
    [[nodiscard]] virtual Component* Open(Object& owner, const RewardData& reward, std::function<void()> done) = 0;
    /// Forgets `owner`'s call and closes the sequence that `Open` gave.
    virtual void Close(Object& owner, Component& sequence) = 0;
    /// Puts the reward into the record; false without the reward service.
    virtual bool Grant(const RewardData& reward) = 0;

private:
    static inline AdRewardScreen* s_instance = nullptr;
};

} // namespace Vektal
