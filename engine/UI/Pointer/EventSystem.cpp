/*
 * Takes the frame's input events in order and hands each to an overload of `Deliver`, which passes
 * pointer events to the one `PointerDispatcher` and keys and text to the focused handler. The
 * dispatcher, the focus and the switched-off scene live in one shared `state`. `Dispatch` has to
 * run before `IsPointerOverUI` is asked in a frame, as it clears what the last frame's buttons
 * left behind.
 */
#include "engine/UI/Pointer/EventSystem.h"

#include "engine/Core/PerRun.h"
#include "engine/Core/Scenes.h"
#include "engine/UI/Pointer/PointerDispatcher.h"

namespace Vektal {

namespace {

struct State {
    PointerDispatcher pointer;
    /// The root of the scene in which input was switched off.
    Ref<Node> disabledIn;
    Ref<IFocusHandler> focus;
    bool tookButton = false;
};
PerRun<State> state;

// Relies on `Key` listing the modifiers in one run, from `LeftShift` to `RightCommand`.
bool IsModifier(Key key) {
    return key >= Key::LeftShift && key <= Key::RightCommand;
}

void Deliver(const InputEvents::PointerMove& event) {
    state->pointer.Move(event.position);
}

void Deliver(const InputEvents::PointerButton& event) {
    // A press outside the focused node takes the focus away before the press is delivered, so
    // `OnFocusLost` comes ahead of `OnPointerDown`.
    if (const auto* focused = state->focus.As<Component>(); focused != nullptr && event.down) {
        const Node* hit = state->pointer.HitAt(event.position);
        if (hit == nullptr || !hit->IsInside(focused->GetNode())) {
            EventSystem::SetFocus(nullptr);
        }
    }
    const Node* hit = event.down ? state->pointer.Press(event.position, event.button)
                                 : state->pointer.Release(event.position, event.button);
    state->tookButton = state->tookButton || hit != nullptr;
}

void Deliver(const InputEvents::Wheel& event) {
    state->pointer.Scroll(event.notches);
}

void Deliver(const InputEvents::KeyChange& event) {
    if (state->focus && event.down && !IsModifier(event.key)) {
        // Modifiers are left unconsumed, so they can still be polled while something has the
        // focus.
        Input::ConsumeKey(event.key);
        state->focus->OnKey(event.key);
    }
}

void Deliver(const InputEvents::TextTyped& event) {
    if (state->focus) {
        state->focus->OnText(event.text);
    }
}

void Deliver(const InputEvents::Finger& /*event*/) {}

void Deliver(const InputEvents::Cancel& /*event*/) {
    state->pointer.Cancel();
}

} // namespace

Vec2 PointerEvent::PositionIn(const Node& node) const {
    return EventSystem::ScreenToLocal(node, position);
}

void EventSystem::SetEnabled(bool enabled) {
    // Remembering the root instead of a flag lets input come back by itself: once another root is
    // first, `IsEnabled` is true again.
    state->disabledIn = enabled ? nullptr : Scenes::Roots().front();
    if (!enabled) {
        state->pointer.Cancel();
        SetFocus(nullptr);
    }
}

bool EventSystem::IsEnabled() {
    return !state->disabledIn || state->disabledIn != Scenes::Roots().front();
}

Node* EventSystem::HitAt(Vec2 position) {
    return state->pointer.HitAt(position);
}

bool EventSystem::IsPointerOverUI() {
    return state->tookButton || HitAt(Input::MousePosition()) != nullptr;
}

bool EventSystem::IsReachable(const Node& node) {
    const Node* hit = HitAt(ScreenCenterOf(node));
    return hit != nullptr && hit->IsInside(&node);
}

Vec2 EventSystem::ScreenToLocal(const Node& node, Vec2 position) {
    return node.WorldToLocal(View::Of(node).ScreenToWorld(position));
}

Vec2 EventSystem::LocalToScreen(const Node& node, Vec2 point) {
    return View::Of(node).WorldToScreen(node.LocalToWorld(point));
}

Vec2 EventSystem::ScreenCenterOf(const Node& node) {
    return LocalToScreen(node, node.LocalRect().Center());
}

bool EventSystem::RectContainsScreenPoint(const Node& node, Vec2 position) {
    return node.LocalRect().Contains(ScreenToLocal(node, position));
}

void EventSystem::SetFocus(IFocusHandler* handler) {
    // The new focus is in place before the old handler hears of its loss, so `Focus` already gives
    // the new one there. Setting the same handler again tells it nothing.
    if (IFocusHandler* previous = std::exchange(state->focus, handler); previous != nullptr && previous != handler) {
        previous->OnFocusLost();
    }
}

IFocusHandler* EventSystem::Focus() {
    return state->focus;
}

void EventSystem::Dispatch() {
    state->tookButton = false;
    const std::span<const InputEvent> events = Input::Events();
    const auto isMove = [&](std::size_t i) {
        return i < events.size() && std::holds_alternative<InputEvents::PointerMove>(events[i]);
    };
    // Asked before each event, so a handler that switches input off also stops the rest of this
    // frame's events.
    for (std::size_t i = 0; i < events.size() && IsEnabled(); ++i) {
        // A mouse reports many times a frame, and each hit test walks the scenes.
        if (!isMove(i) || !isMove(i + 1)) {
            // Of a run of moves just the last is delivered: move, move, press becomes move, press.
            // Moves on either side of a button event both count.
            std::visit([](const auto& event) { Deliver(event); }, events[i]);
        }
    }
}

} // namespace Vektal
