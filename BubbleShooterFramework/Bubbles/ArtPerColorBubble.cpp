/*
 * Swaps a bubble's art and pop effect to match its colour, each looked up in a list of pairs.
 * Spawning goes through the same setter, so a bubble starts out colourless, with the art listed
 * for that if there is one.
 */
#include "BubbleShooterFramework/Bubbles/ArtPerColorBubble.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void ArtPerColorBubble::Describe(Fields<ArtPerColorBubble>& fields) {
    fields.Base<BaseBubble>();
    fields.Add("m_artPrefabPairs", &ArtPerColorBubble::m_artPrefabPairs);
    fields.Add("m_popEffectPrefabPairs", &ArtPerColorBubble::m_popEffectPrefabPairs);
}

void ArtPerColorBubble::OnSpawn() {
    BaseBubble::OnSpawn();
    SetBubbleColorMask(BubbleColorMask::colorless);
}

void ArtPerColorBubble::SetBubbleColorMask(BubbleColorMask colors) {
    // The colour alone does not settle it: after a despawn the mask may be unchanged while the art
    // is gone, so missing art is looked up again.
    if (std::exchange(m_bubbleColorMask, colors) == colors && BubbleArt() != nullptr) {
        return;
    }
    if (const ColorObjectPlacement* art = FindForColor(m_artPrefabPairs, colors)) {
        SetArt(art->gameObject, art->placement);
    } else {
        SetArt({});
    }
}

Prefab ArtPerColorBubble::PopEffectPrefab() const {
    const ColorObjectPair* effect = FindForColor(m_popEffectPrefabPairs, m_bubbleColorMask);
    return effect != nullptr ? effect->gameObject : BaseBubble::PopEffectPrefab();
}

} // namespace Vektal
