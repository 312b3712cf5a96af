/*
 * Turns the super's charge, a value from 0 to 1, into a fill meter, a liquid surface, a full
 * effect and a plus icon. `SetSuperValue` stores the clamped value first and then refreshes the
 * effect, which reads the stored value back. `LateUpdate` places the surface from the meter's own
 * amount, not from the stored value. The look follows the super type that the scene's
 * `SuperManager` reports, while the colour is only kept for `GetColor`. Taps leave through
 * `Clicked`, unless a lock stops them.
 */
#include "Blimks/Hud/BlimksSuperMeterHud.h"

#include "Blimks/Boosters/BoosterButton.h"
#include "Blimks/Supers/SuperManager.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Meters/FillMeters.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/Image.h"

#include <bit>

namespace Vektal {

void BlimksSuperMeterHud::Look::Describe(Fields<Look>& fields) {
    fields.Add("orb", &Look::orb);
    fields.Add("potionTop", &Look::potionTop);
    fields.Add("icon", &Look::icon);
}

void BlimksSuperMeterHud::Describe(Fields<BlimksSuperMeterHud>& fields) {
    fields.Add("m_fillMeter", &BlimksSuperMeterHud::m_fillMeter);
    fields.Add("m_fullEffect", &BlimksSuperMeterHud::m_fullEffect);
    fields.Add("m_meterOrbImage", &BlimksSuperMeterHud::m_meterOrbImage);
    fields.Add("m_meterPotionTopImage", &BlimksSuperMeterHud::m_meterPotionTopImage);
    fields.Add("m_meterIconImage", &BlimksSuperMeterHud::m_meterIconImage);
    fields.Add("m_looks", &BlimksSuperMeterHud::m_looks);
    fields.Add("m_lockedArt", &BlimksSuperMeterHud::m_lockedArt);
    fields.Add("m_unlockedArt", &BlimksSuperMeterHud::m_unlockedArt);
    fields.Add("m_plusIcon", &BlimksSuperMeterHud::m_plusIcon);
    fields.Add("m_extraSuperAnimator", &BlimksSuperMeterHud::m_extraSuperAnimator);
    fields.Add("m_tooltipPosition", &BlimksSuperMeterHud::m_tooltipPosition);
    fields.Method("Click", &BlimksSuperMeterHud::Click);
}

bool BlimksSuperMeterHud::IsValidSuperColor(BubbleColorMask color) {
    // The single-bit test turns down an empty mask and mixes of colours; the comparison turns down
    // single bits above teal.
    return std::has_single_bit(static_cast<unsigned>(color)) && color <= BubbleColorMask::teal;
}

void BlimksSuperMeterHud::Awake() {
    m_fillMeter->SetInitialValue(m_superValue);
}

// The liquid's surface rides on the fill, and is as wide as the round glass is at that height.
void BlimksSuperMeterHud::LateUpdate() {
    // A fill of 0.75 gives a height of 0.5: the surface sits a quarter of the orb's size above its
    // centre, at a scale of about 0.87. The clamp keeps the square root below from getting a
    // negative number.
    const float height = Lerp(-1.0f, 1.0f, Clamp01(m_fillMeter->PseudoAmount()));
    Node& surface = *m_meterPotionTopImage->GetNode();
    surface.SetAnchoredPosition({0, height * m_meterOrbImage->GetNode()->Size().y / 2});
    surface.SetLocalScale(std::sqrt(1 - height * height));
}

void BlimksSuperMeterHud::Begin() {
    m_fillMeter->Begin();
    m_fillMeter->SetInitialValue(0);
    SetSuperValue(0);
}

void BlimksSuperMeterHud::Finish() const {
    m_fillMeter->Finish();
    m_fullEffect->Stop();
}

void BlimksSuperMeterHud::Click() {
    // The lock is tested first, so a locked meter explains itself even while the `SUPER` input is
    // locked.
    if (m_isLocked) {
        BoosterButton::ShowLockedTooltip(requiredLevelToBeatToUnlock, *m_tooltipPosition);
    } else if (!InputLocker::IsLocked(InputLocker::Inputs::SUPER)) {
        Clicked.Invoke();
    }
}

void BlimksSuperMeterHud::SetSuperValue(float value) {
    value = Clamp01(value);
    // The meter is told only of a change, but the effect and the plus icon are refreshed on every
    // call.
    if (std::exchange(m_superValue, value) != value) {
        m_fillMeter->SetFillAmount(value);
    }
    EnableOrDisableFullEffect(value == 1);
}

void BlimksSuperMeterHud::EnableOrDisableFullEffect(bool enable) {
    // A request that contradicts the stored value leaves the particles as they are: `false` at a
    // full meter doesn't stop them. The plus icon ignores the request and goes by the value alone.
    const bool isFull = m_superValue >= 1;
    if (enable && isFull) {
        m_fullEffect->Play();
    } else if (!enable && !isFull) {
        m_fullEffect->Stop();
    }
    m_plusIcon->SetActive(!isFull);
}

void BlimksSuperMeterHud::SetColor(BubbleColorMask color) {
    if (!IsValidSuperColor(color)) {
        return;
    }
    m_color = color;
    const auto* super = Scenes::FindComponent<SuperManager>();
    if (const Look* look = super != nullptr ? m_looks.Find(super->GetSuperType()) : nullptr) {
        m_meterOrbImage->SetColor(look->orb);
        m_meterPotionTopImage->SetColor(look->potionTop);
        m_meterIconImage->SetSprite(look->icon);
    }
}

void BlimksSuperMeterHud::SetIsLocked(bool isLocked) {
    m_isLocked = isLocked;
    m_unlockedArt->SetActive(!isLocked);
    m_lockedArt->SetActive(isLocked);
}

void BlimksSuperMeterHud::ActivateExtraSuperFill() const {
    m_extraSuperAnimator->SetBool("Active", true);
}

Node* BlimksSuperMeterHud::MeterOrbLocationTransform() const {
    return m_meterOrbImage->GetNode();
}

} // namespace Vektal
