/*
 * Shows or hides the tab's page whenever the toggle shows its value, animated or not as the toggle
 * is.
 */
#include "engine/UI/Containers/Tab.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void Tab::Describe(Fields<Tab>& fields) {
    fields.Base<Toggle>();
    fields.Add("page", &Tab::m_page);
}

void Tab::ShowValue(bool animated) {
    Toggle::ShowValue(animated);
    if (m_page) {
        m_page->SetVisible(IsOn(), animated);
    }
}

} // namespace Vektal
