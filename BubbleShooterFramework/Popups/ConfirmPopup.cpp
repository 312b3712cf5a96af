/*
 * Registers the fields of the two dialogs and ties button clicks to the time that a dialog is
 * enabled; the cancel dialog adds its own handler after its base's and removes it before.
 */
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void ConfirmPopup::Describe(Fields<ConfirmPopup>& fields) {
    fields.Base<DismissablePopup>();
    fields.Add("confirmButton", &ConfirmPopup::m_confirmButton);
}

void ConfirmPopup::SetConfirmButtonActive(bool active) {
    if (m_confirmButton) {
        m_confirmButton->GetNode()->SetActive(active);
    }
}

void ConfirmCancelPopup::Describe(Fields<ConfirmCancelPopup>& fields) {
    fields.Base<ConfirmPopup>();
    fields.Add("closeButton", &ConfirmCancelPopup::m_closeButton);
    fields.Method("DispatchCancelEvent", &ConfirmCancelPopup::DispatchCancelEvent);
}

void ConfirmCancelPopup::OnEnable() {
    ConfirmPopup::OnEnable();
    Listen(m_closeButton, &ConfirmCancelPopup::OnCloseClicked);
}

void ConfirmCancelPopup::OnDisable() {
    // Names the same handler as OnEnable, so that enabling again does not leave two.
    StopListening(m_closeButton, &ConfirmCancelPopup::OnCloseClicked);
    ConfirmPopup::OnDisable();
}

} // namespace Vektal
