/*
 * Exposes the close button as a data field and `DispatchCloseEvent` as a method, both by name.
 */
#include "BubbleShooterFramework/Popups/ClosePopup.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void ClosePopup::Describe(Fields<ClosePopup>& fields) {
    fields.Base<DismissablePopup>();
    fields.Add("closeButton", &ClosePopup::m_closeButton);
    fields.Method("DispatchCloseEvent", &ClosePopup::DispatchCloseEvent);
}

} // namespace Vektal
