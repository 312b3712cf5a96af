#pragma once

#include "BubbleShooterFramework/Bubbles/OverlayBubble.h"
#include "BubbleShooterFramework/Colors/ColorPairs.h"

namespace Vektal {

/// Hides the colour of the bubble below, which matches all the same. A landing or a match beside it clears it, and it
/// pops and drops with its bubble.
class FogBubble : public OverlayBubble, public IHandleBubbleLanded, public IHandleBubblePop {
public:
    static void Describe(Fields<FogBubble>& fields);

    void OnBubbleLanded(IBubble* thrownBubble) override;
    void OnBubblePopped(IBubble* bubble) override;
    void Pop() override;
    void Drop() override;

private:
    void OnAttached(IBubble& bubble) override;
    void OnAffectedBubbleScheduledToPop(IBubble* bubble, float delay);
    void OnAffectedBubblePopped(IBubble* bubble);

    /// What the bubble below pops with, by its colour.
    std::vector<ColorObjectPair> m_affectedBubblePopEffectPrefabPairs;
};

} // namespace Vektal
