#pragma once

#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

namespace Vektal {

/// Pops everything that touches it, with the whole group of each colour. It works as a shot, and on the board.
class RainbowBubble : public SingleArtBubble, public IHandleBubbleTouchBeforeActivation {
public:
    static void Describe(Fields<RainbowBubble>& fields);

    void OnBubbleTouchBeforeActivation(IBubble* thrownBubble) override;
    void Activate() override;

private:
    float m_screenshakeIntensity = 0;
};

} // namespace Vektal
