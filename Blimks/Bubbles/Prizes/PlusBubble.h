#pragma once

#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

namespace Vektal {

/// Pops when a shot lands beside it. Its pop, whatever the cause, is worth extra shots; its fall is not.
class PlusBubble : public SingleArtBubble, public IHandleBubbleTouchBeforeActivation, public IHandleBubbleLanded {
public:
    static void Describe(Fields<PlusBubble>& fields);

    void OnBubbleTouchBeforeActivation(IBubble* /*thrownBubble*/) override { PopIfPoppable(); }
    void OnBubbleLanded(IBubble* thrownBubble) override;
    void Activate() override;
    /// A pooled picture, or null. The shooter flies it to the shot counter and returns it to the pool.
    Node* GetEffectObject();

private:
    void PopIfPoppable();

    Prefab m_plusBubbleTrailVFX;
};

} // namespace Vektal
