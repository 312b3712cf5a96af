/*
 * Keeps two halves that are coloured, drawn and randomized separately, while the rest of the game
 * sees one bubble. A colour reaches a half through its setter, which redraws the art when the
 * colour changes. Randomizing and normalizing are opposites: one draws a colour for the bound
 * halves, the other takes it away and shows the random label instead. The pop uses the colour
 * noted at the last throw.
 */
#include "BubbleShooterFramework/SpecialBubbles/DoubleColorBubble.h"

#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"

namespace Vektal {

void DoubleColorBubble::Half::Describe(Fields<Half>& fields) {
    fields.Add("artPrefab", &Half::artPrefab);
    fields.Add("artParent", &Half::artParent);
    fields.Add("randomText", &Half::randomText);
}

void DoubleColorBubble::Half::SetColor(BubbleColorMask newColor) {
    // The exchange returns the old colour, so setting the same one again neither redraws nor
    // clears the label.
    if (std::exchange(color, newColor) != newColor) {
        ClearLabel();
        Show();
    }
}

void DoubleColorBubble::Half::Show() const {
    // Until Awake has made the art there is nothing to draw; the colour is kept and shown by a
    // later call.
    if (!animator) {
        return;
    }
    // The pop sequence switches this node off, so a reused bubble would stay invisible without
    // this.
    animator->GetNode()->SetActive(true);
    animator->SetBool(EnumName(BubbleColorMask::colorless), !HasColor(color));
    for (const BubbleColorMask single : SingleColors) {
        // The comparison is for equality, so a mask of two colours, such as red with blue, turns
        // on neither of them.
        animator->SetBool(EnumName(single), color == single);
    }
    animator->Advance(0);
}

void DoubleColorBubble::Half::ClearLabel() const {
    if (randomText) {
        randomText->SetText("");
    }
}

void DoubleColorBubble::Describe(Fields<DoubleColorBubble>& fields) {
    fields.Base<ColoredBubbleBase>();
    fields.Add("m_left", &DoubleColorBubble::m_left);
    fields.Add("m_right", &DoubleColorBubble::m_right);
    fields.Add("m_popEffectPrefabPairs", &DoubleColorBubble::m_popEffectPrefabPairs);
}

void DoubleColorBubble::Awake() {
    for (Half* half : Halves()) {
        half->animator = Instantiate<Animator>(half->artPrefab, half->artParent);
    }
    ColoredBubbleBase::Awake();
}

void DoubleColorBubble::OnSpawn() {
    ColoredBubbleBase::OnSpawn();
    m_lastThrownColor = BubbleColorMask::colorless;
    for (Half* half : Halves()) {
        // The colour is written directly and shown below, since the setter would skip the redraw
        // for a half that is colourless already.
        half->color = BubbleColorMask::colorless;
        half->random = {};
        half->ClearLabel();
        half->Show();
    }
}

PropertyMapping DoubleColorBubble::KeyAndPropertyNameMapping() {
    // The keys of a single colour are left out: level files keep the left half in the same fields.
    PropertyMapping mapping = BaseBubble::KeyAndPropertyNameMapping();
    // The colours go through their setters, so that loading a level also redraws the halves.
    mapping.Add("LeftColor", this, &DoubleColorBubble::LeftColor, &DoubleColorBubble::SetLeftColor);
    mapping.Add("isLeftRandomizable", m_left.random.isRandomizable);
    mapping.Add("leftRandomType", m_left.random.randomType);
    mapping.Add("isLeftRandomComplement", m_left.random.isRandomComplement);
    mapping.Add("leftRandomComplementMethod", m_left.random.randomComplementMethod);
    mapping.Add("RightColor", this, &DoubleColorBubble::RightColor, &DoubleColorBubble::SetRightColor);
    mapping.Add("isRightRandomizable", m_right.random.isRandomizable);
    mapping.Add("rightRandomType", m_right.random.randomType);
    mapping.Add("isRightRandomComplement", m_right.random.isRandomComplement);
    mapping.Add("rightRandomComplementMethod", m_right.random.randomComplementMethod);
    return mapping;
}

// Both halves get the whole mask, so the bubble then has the same colours on either side.
void DoubleColorBubble::SetBubbleColorMask(BubbleColorMask colors) {
    SetLeftColor(colors);
    SetRightColor(colors);
}

void DoubleColorBubble::BindRandomizers(const ColorRandomizerMap& randomizers) {
    for (Half* half : Halves()) {
        half->random.Bind(randomizers);
    }
}

void DoubleColorBubble::Randomize() {
    for (Half* half : Halves()) {
        // An unbound half keeps the colour it was given.
        if (half->random.IsBound()) {
            half->SetColor(half->random.Draw());
        }
    }
}

void DoubleColorBubble::Randomize(bool forced) {
    // Both halves may share a randomizer, so the resets are finished before the first draw; in a
    // single loop the right half's reset would fall between the two draws.
    for (const Half* half : Halves()) {
        if (forced && half->random.IsBound()) {
            half->random.colorRandomizer->ResetActiveRandomBubble();
        }
    }
    Randomize();
}

void DoubleColorBubble::Normalize() {
    for (Half* half : Halves()) {
        if (half->random.IsBound()) {
            // The colour goes first, because changing it clears the label that the next line
            // writes.
            half->SetColor(BubbleColorMask::colorless);
            half->random.ShowLabel(half->randomText);
        } else {
            half->ClearLabel();
        }
    }
}

Routine DoubleColorBubble::PopAnimationSequence() {
    // The halves are hidden even when no effect follows, as for a dropped bubble.
    for (const Half* half : Halves()) {
        half->animator->GetNode()->SetActive(false);
    }
    const ColorObjectPair* byColor = FindForColor(m_popEffectPrefabPairs, m_lastThrownColor);
    // An override wins over the colour of the shot. Without either, the sequence ends at once and
    // in silence.
    Prefab effect = OverridePopEffectPrefab();
    if (!effect && byColor != nullptr) {
        effect = byColor->gameObject;
    }
    if (effect && !IsDropped()) {
        PlayPopSfx();
        co_await PlayPopEffect(effect);
    }
}

} // namespace Vektal
