#pragma once

#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

namespace Vektal {

/// Holds up its neighbours like any bubble, but does not stop a shot: one that flies through it pops it.
class FoamBubble : public SingleArtBubble,
                   public IHandleBubbleThrown,
                   public IHandleBubbleLanded,
                   public IHandleTurnStart,
                   public IHandleTurnEnd {
public:
    static void Describe(Fields<FoamBubble>& fields);

    void OnEnable() override { ForgetShot(); }
    void FixedUpdate() override;
    void OnBubbleThrown(IBubble* thrownBubble) override;
    void OnBubbleLanded(IBubble* /*thrownBubble*/) override { ForgetShot(); }
    void OnTurnStart() override;
    void OnTurnEnd() override { ForgetShot(); }

private:
    static void ForgetShot();
};

} // namespace Vektal
