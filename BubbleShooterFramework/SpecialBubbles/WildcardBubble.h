#pragma once

#include "BubbleShooterFramework/Bubbles/ArtPerColorBubble.h"

namespace Vektal {

/// Takes the colour of each shot that lands beside it, in time to be part of that shot's match.
class WildcardBubble : public ArtPerColorBubble, public IHandleBubbleTouchBeforeActivation {
public:
    static void Describe(Fields<WildcardBubble>& fields);

    void OnBubbleTouchBeforeActivation(IBubble* thrownBubble) override;

private:
    /// Never feeds the super meter.
    Routine PopAnimationSequence() override;

    std::vector<ColorObjectPair> m_changeColorEffectPrefabPairs;
    AudioClip m_transformSfx;
};

} // namespace Vektal
