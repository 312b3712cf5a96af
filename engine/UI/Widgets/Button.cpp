/*
 * Adds right clicks to Selectable's click handling.
 */
#include "engine/UI/Widgets/Button.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void Button::Describe(Fields<Button>& fields) {
    fields.Base<Selectable>();
    fields.Add("onClick", &Button::ClickEvent);
    fields.Add("onRightClick", &Button::RightClickEvent);
    fields.Method("Click", &Button::Click);
}

void Button::OnPointerClick(const PointerEvent& event) {
    // Right clicks bypass the base class, so the check that input is accepted is made here for
    // them.
    if (event.button != MouseButton::Right) {
        Selectable::OnPointerClick(event);
    } else if (AcceptsInput()) {
        RightClickEvent.Invoke();
    }
}

} // namespace Vektal
