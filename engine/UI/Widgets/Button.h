#pragma once

#include "engine/UI/Widgets/Selectable.h"

namespace Vektal {

/// Raises `ClickEvent` when a press on it is released on it.
class Button : public Selectable {
public:
    static void Describe(Fields<Button>& fields);

    /// As a click by the player: nothing happens unless it accepts input.
    void Click() { PerformClick(); }
    void OnPointerClick(const PointerEvent& event) override;

    Event<> ClickEvent;
    Event<> RightClickEvent;

protected:
    void OnClicked() override { ClickEvent.Invoke(); }
};

} // namespace Vektal
