/*
 * Keeps a bubble's art and pop effect in step with its colour mask, by looking the mask up in
 * lists of colours and prefabs. A new colour goes to the base class first and then replaces the
 * art.
 */
#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"

#include "BubbleShooterFramework/Board/BoardOnScreenDetector.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Renderer.h"

namespace Vektal {

void ColoredBubble::Describe(Fields<ColoredBubble>& fields) {
    fields.Base<ColoredBubbleBase>();
    fields.Add("m_artPrefabPairs", &ColoredBubble::m_artPrefabPairs);
    fields.Add("m_popEffectPrefabPairs", &ColoredBubble::m_popEffectPrefabPairs);
    fields.Add("m_randomBubbleArtPrefab", &ColoredBubble::m_randomBubbleArtPrefab);
}

void ColoredBubble::SetBubbleColorMask(BubbleColorMask colors) {
    const bool isUnchanged = colors == GetBubbleColorMask();
    ColoredBubbleBase::SetBubbleColorMask(colors);
    // An unchanged colour is skipped only while there is art, so a bubble without any still gets
    // it when set to the colour it already has. The comparison has to come before the base call,
    // which overwrites the old mask.
    if (BubbleArt() != nullptr && isUnchanged) {
        return;
    }
    // This has to precede `SetArt`, which hands the old art back to the pool.
    WarnOfHiddenArt();
    const ColorObjectPlacement* art = FindForColor(m_artPrefabPairs, colors);
    SetArt(art != nullptr ? art->gameObject : Prefab(), art != nullptr ? art->placement.Get() : nullptr);
}

void ColoredBubble::WarnOfHiddenArt() {
    if (BubbleArt() != nullptr && IsVisibleOnScreen() && BoardOnScreenDetector::IsOnScreen(*this) &&
        !std::ranges::all_of(BubbleArt()->GetComponentsInChildren<Renderer>(), &Renderer::IsEnabled)) {
        Log::Error("We are about to pool a bubble art that has it's renderer turned off!");
    }
}

Prefab ColoredBubble::PopEffectPrefab() const {
    if (!HasColor(GetBubbleColorMask())) {
        return {};
    }
    const ColorObjectPair* effect = FindForColor(m_popEffectPrefabPairs, GetBubbleColorMask());
    return effect != nullptr ? effect->gameObject : ColoredBubbleBase::PopEffectPrefab();
}

void ColoredBubble::Normalize() {
    ColoredBubbleBase::Normalize();
    // The base call sets the bubble colourless, which runs the setter above and replaces the art.
    // The random art must therefore come after it, or it would be lost.
    if (IsRandomizable()) {
        SetArt(m_randomBubbleArtPrefab);
    }
}

} // namespace Vektal
