#pragma once

#include "BubbleShooterFramework/Bubbles/OverlayBubble.h"

namespace Vektal {

/// Keeps the bubble below from popping, until a landing or a match beside it takes the cover off.
class CoverBubble : public OverlayBubble, public IHandleBubbleLanded, public IHandleBubblePop {
public:
    static void Describe(Fields<CoverBubble>& fields);

    void OnBubbleLanded(IBubble* thrownBubble) override;
    void OnBubblePopped(IBubble* bubble) override;
    /// A second blow, in a later frame and for a later time, goes to the bubble below.
    void SchedulePop(float delay, bool activateUponPop) override;
    void Pop() override;
    void Drop() override;

private:
    void OnAttached(IBubble& bubble) override { bubble.AddLock(); }
    void OnDetached(IBubble& bubble) override { bubble.RemoveLock(); }

    std::int64_t m_scheduledOnFrame = -1;
};

} // namespace Vektal
