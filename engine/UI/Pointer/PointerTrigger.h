#pragma once

#include "engine/UI/Pointer/PointerHandlers.h"

namespace Vektal {

/// Turns the pointer's doings on its node into events that data can bind.
class PointerTrigger : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerHoverHandler {
public:
    static void Describe(Fields<PointerTrigger>& fields);

    void OnPointerDown(const PointerEvent& /*event*/) override { DownEvent.Invoke(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { UpEvent.Invoke(); }
    void OnPointerClick(const PointerEvent& /*event*/) override { ClickEvent.Invoke(); }
    void OnPointerEnter(const PointerEvent& /*event*/) override { EnterEvent.Invoke(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { ExitEvent.Invoke(); }

    Event<> DownEvent;
    Event<> UpEvent;
    Event<> ClickEvent;
    Event<> EnterEvent;
    Event<> ExitEvent;
};

} // namespace Vektal
