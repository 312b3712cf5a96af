/*
 * Gives a bubble the art of one described prefab each time it spawns.
 */
#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void SingleArtBubble::Describe(Fields<SingleArtBubble>& fields) {
    fields.Base<BaseBubble>();
    fields.Add("m_artPrefab", &SingleArtBubble::m_artPrefab);
}

void SingleArtBubble::OnSpawn() {
    // Art is set before the base class runs its own spawn steps.
    SetArt(m_artPrefab);
    BaseBubble::OnSpawn();
}

Animator* SingleArtBubble::ArtAnimator() const {
    return BubbleArt() != nullptr ? BubbleArt()->GetComponent<Animator>() : nullptr;
}

} // namespace Vektal
