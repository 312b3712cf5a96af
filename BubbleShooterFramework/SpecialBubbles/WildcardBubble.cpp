/*
 * Recolours itself when a shot touches it, and plays the effect and sound of the change. Its pop
 * plays a sound and an effect of its own.
 */
#include "BubbleShooterFramework/SpecialBubbles/WildcardBubble.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void WildcardBubble::Describe(Fields<WildcardBubble>& fields) {
    fields.Base<ArtPerColorBubble>();
    fields.Add("m_changeColorEffectPrefabPairs", &WildcardBubble::m_changeColorEffectPrefabPairs);
    fields.Add("m_transformSfx", &WildcardBubble::m_transformSfx);
}

void WildcardBubble::OnBubbleTouchBeforeActivation(IBubble* thrownBubble) {
    const BubbleColorMask color = thrownBubble->GetBubbleColorMask();
    // A shot with no single colour gives nothing definite to take on, so the present colour stays.
    if (!IsPoppable() || !IsSingleColor(color)) {
        return;
    }
    SetBubbleColorMask(color);
    // The sound depends on the effect: a colour without a pair changes silently.
    if (const ColorObjectPair* effect = FindForColor(m_changeColorEffectPrefabPairs, color)) {
        PlayEffect(effect->gameObject, GetNode()->Position());
        AudioManager::Instance()->PlaySoundEffect(m_transformSfx);
    }
}

Routine WildcardBubble::PopAnimationSequence() {
    // Without a prefab the sequence ends at once, with no sound either.
    if (const Prefab effect = PopEffectPrefab()) {
        PlayPopSfx();
        co_await PlayPopEffect(effect, /*mayFeedMeter=*/false);
    }
}

} // namespace Vektal
