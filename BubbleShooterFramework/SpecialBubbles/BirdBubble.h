#pragma once

#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

namespace Vektal {

/// Flies off when a shot lands beside it, or when nothing but birds is left around it.
class BirdBubble : public SingleArtBubble, public IHandleBubbleTouchBeforeActivation, public IHandleBubblePop {
public:
    static void Describe(Fields<BirdBubble>& fields);

    void OnBubbleTouchBeforeActivation(IBubble* thrownBubble) override;
    void OnBubblePopped(IBubble* bubble) override;
};

} // namespace Vektal
