/*
 * Keeps an overlay in step with the bubble beneath it: its colour is read through to that bubble,
 * and its pop is tied to that bubble's pop event. The sign of the fill amount picks the art, the
 * sound and the pop effect, so changes to the amount go through SetFillAmount. Each turn start
 * finds the bubble below afresh and renews the tie.
 */
#include "Blimks/Bubbles/Prizes/SuperFillBubble.h"

#include "Blimks/Bubbles/Prizes/PopEffectNegativeBubbleArt.h"
#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

constexpr std::string_view FillAmountKey = "fillAmount";

const ISuperManager* Supers() {
    return BaseBubble::GetSuperManager();
}

} // namespace

void SuperFillBubble::Describe(Fields<SuperFillBubble>& fields) {
    fields.Base<OverlayBubble>();
    fields.Add("m_artPrefabPositive", &SuperFillBubble::m_artPrefabPositive);
    fields.Add("m_artPrefabNegative", &SuperFillBubble::m_artPrefabNegative);
    fields.Add("m_popEffectPositive", &SuperFillBubble::m_popEffectPositive);
    fields.Add("m_popEffectNegative", &SuperFillBubble::m_popEffectNegative);
    fields.Add("m_popEffectDropped", &SuperFillBubble::m_popEffectDropped);
    fields.Add("m_popSfxPositive", &SuperFillBubble::m_popSfxPositive);
    fields.Add("m_popSfxNegative", &SuperFillBubble::m_popSfxNegative);
}

void SuperFillBubble::OnSpawn() {
    OverlayBubble::OnSpawn();
    m_bubbleColorMask = BubbleColorMask::colorless;
    SetFillAmount(DefaultFillAmount);
}

void SuperFillBubble::Load(const PropertyBag& bag) {
    OverlayBubble::Load(bag);
    // A save without the key gives 2, the default.
    SetFillAmount(bag.Get(FillAmountKey, DefaultFillAmount));
}

PropertyBag SuperFillBubble::GetSaveData() {
    PropertyBag bag = OverlayBubble::GetSaveData();
    bag[std::string(FillAmountKey)] = m_fillAmount;
    return bag;
}

void SuperFillBubble::SetFillAmount(int amount) {
    // Zero has no sign to choose art by, so 0 becomes 1 and looks positive, while -3 stays -3 and
    // takes the negative art and sound.
    m_fillAmount = amount == 0 ? 1 : amount;
    m_popSfx = m_fillAmount < 0 ? m_popSfxNegative : m_popSfxPositive;
    UpdateArt();
}

void SuperFillBubble::UpdateArt() {
    SetArt(m_fillAmount < 0 ? m_artPrefabNegative : m_artPrefabPositive);
    UpdateArtColor();
}

void SuperFillBubble::UpdateArtColor() {
    SetAffectedBubble(BubbleBelow());
    if (auto* drain = BubbleArt()->GetComponent<PopEffectNegativeBubbleArt>()) {
        drain->SetParticleColor(GetBubbleColorMask());
    }
}

void SuperFillBubble::OnTurnStart() {
    UpdateArtColor();
    IBubble* affected = AffectedBubble();
    if (affected == nullptr) {
        return;
    }
    // This copy is the colour that GetBubbleColorMask falls back on once there is no affected
    // bubble.
    m_bubbleColorMask = affected->GetBubbleColorMask();
    const bool hasSuperColor = Supers() != nullptr && Supers()->SuperColor() == m_bubbleColorMask;
    if (dynamic_cast<ColoredBubble*>(affected) != nullptr && !hasSuperColor) {
        // Removing first keeps a single subscription however many turns the pair stays together;
        // otherwise one pop below would call the handler several times.
        affected->PopEvent.Remove(this, &SuperFillBubble::OnAffectedBubblePopped);
        affected->PopEvent.Add(this, &SuperFillBubble::OnAffectedBubblePopped);
    }
}

BubbleColorMask SuperFillBubble::GetBubbleColorMask() const {
    const IBubble* affected = AffectedBubble();
    return affected != nullptr ? affected->GetBubbleColorMask() : m_bubbleColorMask;
}

void SuperFillBubble::SetBubbleColorMask(BubbleColorMask colors) {
    if (IBubble* affected = AffectedBubble()) {
        affected->SetBubbleColorMask(colors);
    }
    m_bubbleColorMask = colors;
}

Prefab SuperFillBubble::PopEffectPrefab() const {
    // The signed effects need a shot that generates super; a drop or a missing super manager also
    // gets the dropped effect.
    if (IsDropped() || Supers() == nullptr || !Supers()->LastBubbleShotGeneratesSuper()) {
        return m_popEffectDropped;
    }
    return m_fillAmount < 0 ? m_popEffectNegative : m_popEffectPositive;
}

} // namespace Vektal
