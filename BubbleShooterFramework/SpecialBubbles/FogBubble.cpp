/*
 * Ties the fog to the bubble below through that bubble's events: when it pops or drops, the fog
 * goes too. The other way round, a fog cleared by a landing or a match leaves its bubble in place,
 * while a destroyed one takes it along.
 */
#include "BubbleShooterFramework/SpecialBubbles/FogBubble.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void FogBubble::Describe(Fields<FogBubble>& fields) {
    fields.Base<OverlayBubble>();
    fields.Add("m_affectedBubblePopEffectPrefabPairs", &FogBubble::m_affectedBubblePopEffectPrefabPairs);
}

void FogBubble::OnAttached(IBubble& bubble) {
    bubble.DropEvent.Add(this, [this](IBubble* /*dropped*/) { Drop(); });
    bubble.PopEvent.Add(this, &FogBubble::OnAffectedBubblePopped);
    bubble.PopScheduledEvent.Add(this, &FogBubble::OnAffectedBubbleScheduledToPop);
}

void FogBubble::OnBubbleLanded(IBubble* thrownBubble) {
    if (thrownBubble != nullptr && thrownBubble->Position().IsNeighbor(Position())) {
        Pop();
    }
}

void FogBubble::OnBubblePopped(IBubble* bubble) {
    if (IsMatchedNeighbor(*bubble) && IsPoppable()) {
        Pop();
    }
}

void FogBubble::OnAffectedBubbleScheduledToPop(IBubble* bubble, float /*delay*/) {
    const ColorObjectPair* effect = FindForColor(m_affectedBubblePopEffectPrefabPairs, bubble->GetBubbleColorMask());
    // This is done when the pop is scheduled, so that the effect is in place before the pop plays.
    // A colour without a pair leaves the bubble its own effect.
    if (auto* affected = dynamic_cast<BaseBubble*>(bubble); affected != nullptr && effect != nullptr) {
        affected->SetOverridePopEffectPrefab(effect->gameObject);
    }
}

void FogBubble::OnAffectedBubblePopped(IBubble* bubble) {
    // The condition is set on the bubble below, not on the fog.
    bubble->SetWasPoppedBy(PopCondition::Match);
    Pop();
}

void FogBubble::Pop() {
    // Read first: a pop without an effect is back in the pool before it returns.
    IBubble* destroyedAlong = WasPoppedBy() == PopCondition::Destroyed ? AffectedBubble() : nullptr;
    OverlayBubble::Pop();
    if (destroyedAlong != nullptr) {
        destroyedAlong->Pop();
    }
    // Letting go comes last, after the bubble has been read and, where needed, popped.
    SetAffectedBubble(nullptr);
}

void FogBubble::Drop() {
    OverlayBubble::Drop();
    SetAffectedBubble(nullptr);
}

} // namespace Vektal
