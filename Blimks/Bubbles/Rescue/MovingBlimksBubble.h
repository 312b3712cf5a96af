#pragma once

#include "BubbleShooterFramework/Bubbles/BaseBubble.h"

namespace Vektal {

/// A bubble that, cut loose, travels to a target instead of falling away.
class MovingBlimksBubble : public BaseBubble {
public:
    void OnSpawn() override {
        BaseBubble::OnSpawn();
        IsRegistered = false;
        ReachedDestinationEvent.Clear();
    }

    /// Set by the boss shooter once it listens to this use of the bubble.
    bool IsRegistered = false;
    Event<IBubble*> ReachedDestinationEvent;

protected:
    void DispatchReachedTargetEvent() { ReachedDestinationEvent.InvokeSafely(this); }
};

} // namespace Vektal
