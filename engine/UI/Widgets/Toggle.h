#pragma once

#include "engine/UI/Widgets/Selectable.h"

namespace Vektal {

class Toggle;

/// Keeps at most one of its toggles on. A toggle joins by naming it as its `group`.
class ToggleGroup : public Component {
public:
    static void Describe(Fields<ToggleGroup>& fields);

    /// The one that is on, or null.
    [[nodiscard]] Toggle* Current() const { return m_current; }

private:
    friend class Toggle;

    /// Whether a click may switch the current toggle off.
    bool m_allowSwitchOff = false;
    Ref<Toggle> m_current;
};

/// A switch that a click flips. It shows its `onNode` or its `offNode`.
class Toggle : public Selectable {
public:
    static void Describe(Fields<Toggle>& fields);

    void Awake() override;

    [[nodiscard]] bool IsOn() const { return m_isOn; }
    /// A change raises `ValueChangedEvent`, as a click does; that works even when it is not interactable.
    void SetIsOn(bool on) { Change(on, true); }
    void SetIsOnWithoutNotify(bool on) { Change(on, false); }

    Event<bool> ValueChangedEvent;
    /// Every accepted click, after the change that it makes, if any.
    Event<> ClickEvent;

protected:
    void OnClicked() override;
    virtual void ShowValue(bool animated);

private:
    void Change(bool on, bool notify);

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<Node> m_onNode;
    Ref<Node> m_offNode;
};

} // namespace Vektal
