/*
 * Lists the trigger's five events under the names that data uses to bind them; the handlers in the
 * header invoke them.
 */
#include "engine/UI/Pointer/PointerTrigger.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void PointerTrigger::Describe(Fields<PointerTrigger>& fields) {
    fields.Add("onDown", &PointerTrigger::DownEvent);
    fields.Add("onUp", &PointerTrigger::UpEvent);
    fields.Add("onClick", &PointerTrigger::ClickEvent);
    fields.Add("onEnter", &PointerTrigger::EnterEvent);
    fields.Add("onExit", &PointerTrigger::ExitEvent);
}

} // namespace Vektal
