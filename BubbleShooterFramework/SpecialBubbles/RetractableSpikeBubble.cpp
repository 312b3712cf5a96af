/*
 * Turns the spikes in or out at each turn's end, unless the bubble is leaving. Turn ends and
 * loaded saves both go through `SetIsOn`, which keeps the lock and the animator in step with
 * `m_isOn`.
 */
#include "BubbleShooterFramework/SpecialBubbles/RetractableSpikeBubble.h"

#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void RetractableSpikeBubble::Describe(Fields<RetractableSpikeBubble>& fields) {
    fields.Base<ColoredBubble>();
}

void RetractableSpikeBubble::OnSpawn() {
    m_isOn = false;
    ColoredBubble::OnSpawn();
}

PropertyMapping RetractableSpikeBubble::KeyAndPropertyNameMapping() {
    PropertyMapping mapping = ColoredBubble::KeyAndPropertyNameMapping();
    // Mapped through the setter, not the field, so loading a set flag also adds the lock.
    mapping.Add("isOn", this, &RetractableSpikeBubble::IsOn, &RetractableSpikeBubble::SetIsOn);
    return mapping;
}

void RetractableSpikeBubble::SetIsOn(bool isOn) {
    // Setting the same state twice must not add a second lock, as one `RemoveLock` follows later.
    if (std::exchange(m_isOn, isOn) == isOn) {
        return;
    }
    if (isOn) {
        AddLock();
    } else {
        RemoveLock();
    }
    ShowSpikes();
}

void RetractableSpikeBubble::OnTurnEnd() {
    if (!IsLeaving()) {
        SetIsOn(!m_isOn);
    }
}

void RetractableSpikeBubble::OnBubbleTouchAfterActivation(IBubble* thrownBubble) {
    // The exact type is compared, so classes derived from `ColoredBubble` are spared.
    if (m_isOn && !thrownBubble->IsLeaving() && typeid(*thrownBubble) == typeid(ColoredBubble)) {
        thrownBubble->Pop();
    }
}

void RetractableSpikeBubble::SetArt(Prefab artPrefab, Node* artPlacement) {
    ColoredBubble::SetArt(artPrefab, artPlacement);
    ShowSpikes();
}

void RetractableSpikeBubble::ShowSpikes() const {
    if (auto* animator = BubbleArt() != nullptr ? BubbleArt()->GetComponent<Animator>() : nullptr) {
        animator->SetBool("On", m_isOn);
    }
}

} // namespace Vektal
