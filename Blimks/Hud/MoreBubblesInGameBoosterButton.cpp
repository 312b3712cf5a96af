/*
 * Shows or hides a button with the quantity it offers, and passes its clicks on through `Clicked`
 * unless the booster input is locked at the moment of the click.
 */
#include "Blimks/Hud/MoreBubblesInGameBoosterButton.h"

#include "BubbleShooterFramework/Input/InputLocker.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {

void MoreBubblesInGameBoosterButton::Describe(Fields<MoreBubblesInGameBoosterButton>& fields) {
    fields.Add("m_button", &MoreBubblesInGameBoosterButton::m_button);
    fields.Add("m_quantityText", &MoreBubblesInGameBoosterButton::m_quantityText);
}

void MoreBubblesInGameBoosterButton::Awake() {
    m_button->ClickEvent.Add(this, [this] {
        if (!InputLocker::IsLocked(InputLocker::Inputs::BOOST)) {
            Clicked.Invoke();
        }
    });
}

void MoreBubblesInGameBoosterButton::Unlock(int quantity) const {
    // The text is written before the node is shown, so that no earlier quantity comes up; 10 reads
    // as "+10".
    m_quantityText->SetText(fmt::format("+{}", quantity));
    m_button->GetNode()->SetActive(true);
}

void MoreBubblesInGameBoosterButton::Lock() const {
    m_button->GetNode()->SetActive(false);
}

} // namespace Vektal
