#pragma once

#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

namespace Vektal {

/// Set off by a shot or a match beside it, it pops the colour groups that touch it, however small, and sets off the
/// rocks next to it.
class RainbowRockBubble : public SingleArtBubble,
                          public IHandleBubbleTouchBeforeActivation,
                          public IHandleAdjacentBubbleScheduledToPop {
public:
    static void Describe(Fields<RainbowRockBubble>& fields);

    void OnSpawn() override;
    void OnBubbleTouchBeforeActivation(IBubble* thrownBubble) override;
    void OnAdjacentBubbleScheduledToPop(IBubble* bubble, float delay) override;
    void Activate() override;

private:
    /// From its own pop to those of the groups.
    float m_delay = 0.5f;
    /// From its activation to its own pop.
    float m_startTime = 0;
};

} // namespace Vektal
