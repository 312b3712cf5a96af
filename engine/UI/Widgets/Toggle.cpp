/*
 * Keeps an on/off state, shows it through two nodes, and lets a group hold one toggle on. Clicks
 * and setters meet in `Change`, which updates the group, the nodes and the listeners in that
 * order.
 */
#include "engine/UI/Widgets/Toggle.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
    fields.Add("allowSwitchOff", &ToggleGroup::m_allowSwitchOff);
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Selectable>();
    fields.Add("isOn", &Toggle::m_isOn);
    fields.Add("group", &Toggle::m_group);
    fields.Add("onNode", &Toggle::m_onNode);
    fields.Add("offNode", &Toggle::m_offNode);
    fields.Add("onValueChanged", &Toggle::ValueChangedEvent);
    fields.Add("onClick", &Toggle::ClickEvent);
    fields.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::Awake() {
    Selectable::Awake();
    if (m_isOn && m_group) {
        // The first toggle that wakes switched on claims the group. Later ones go off without an
        // event.
        if (!m_group->m_current) {
            m_group->m_current = this;
        }
        m_isOn = m_group->m_current == this;
    }
    ShowValue(false);
}

void Toggle::OnClicked() {
    // In a group that forbids switching off, clicking the current toggle changes nothing but still
    // raises `ClickEvent`.
    if (!m_isOn || !m_group || m_group->m_allowSwitchOff) {
        SetIsOn(!m_isOn);
    }
    ClickEvent.Invoke();
}

void Toggle::ShowValue(bool /*animated*/) {
    if (m_onNode) {
        m_onNode->SetActive(m_isOn);
    }
    if (m_offNode) {
        m_offNode->SetActive(!m_isOn);
    }
}

void Toggle::Change(bool on, bool notify) {
    if (std::exchange(m_isOn, on) == on) {
        return;
    }
    if (m_group && on) {
        // The group already points here when the previous toggle goes off, so its own `Change`
        // does not clear `m_current`. Its event comes before this one's.
        if (Toggle* previous = std::exchange(m_group->m_current, this)) {
            previous->Change(false, notify);
        }
    } else if (m_group && m_group->m_current == this) {
        m_group->m_current = nullptr;
    }
    ShowValue(notify);
    if (notify) {
        ValueChangedEvent.Invoke(on);
    }
}

} // namespace Vektal
