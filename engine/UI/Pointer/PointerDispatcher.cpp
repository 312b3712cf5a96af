/*
 * Turns pointer positions and button changes into calls on the handlers of the nodes under the
 * pointer. Each entry point goes through `Follow`, except `Cancel`; it updates the position, the
 * hovered chain and any drag before the button or wheel is dealt with. A button's state lives in
 * its `Gesture`, which `Press` creates, `Drag` advances and `End` removes. Handlers may call back
 * into this class, so state is changed or copied before they are told.
 */
#include "engine/UI/Pointer/PointerDispatcher.h"

#include "engine/Render/Screen.h"

namespace Vektal {

namespace {

/// In reference pixels.
constexpr float DragThreshold = 20;

// Collects references first, so a handler that adds or removes components does not disturb the
// loop that calls it. A null node gives an empty list.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Node* node) {
    std::vector<Ref<Handler>> handlers;
    if (node != nullptr) {
        for (const auto& component : node->Components()) {
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled()) {
                handlers.emplace_back(handler);
            }
        }
    }
    return handlers;
}

template <class Test>
Node* NearestWhere(Node* node, Test test) {
    while (node != nullptr && !test(node)) {
        node = node->Parent();
    }
    return node;
}

/// The nearest node, from `node` upwards, that has any of these handlers.
template <class... Handlers>
Node* Nearest(Node* node) {
    return NearestWhere(node, [](const Node* candidate) { return (!HandlersOn<Handlers>(candidate).empty() || ...); });
}

// One handler's exception is logged and the next handler still gets the event. A null `node` sends
// nothing, which callers use instead of checking.
template <class Handler>
void Send(const Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Handler>& handler : HandlersOn<Handler>(node)) {
        try {
            // An earlier handler in the list may have destroyed this one.
            if (handler) {
                (handler.Get()->*method)(event);
            }
        } catch (...) {
            Log::CurrentException(node->Path());
        }
    }
}

} // namespace

// Goes from the last item to the first, so what is drawn later wins. `alsoHit` skips just the
// rectangle test: a graphic above it that contains the position is still found first.
Node* PointerDispatcher::HitAt(Vec2 position, const Node* alsoHit) {
    const std::vector<VisibleItem>& items = m_visible.Collect();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const auto* graphic = item->takesPointer ? dynamic_cast<const Graphic*>(item->renderer) : nullptr;
        if (graphic != nullptr && graphic->IsRaycastTarget() && item->blocksRaycasts &&
            (graphic->GetNode() == alsoHit || item->Contains(position))) {
            return graphic->GetNode();
        }
    }
    return nullptr;
}

void PointerDispatcher::Move(Vec2 position) {
    Follow(position, !IsHeldByDrag() || HoverFollowsDrag());
}

void PointerDispatcher::Follow(Vec2 position, bool hover) {
    const Vec2 delta = position - std::exchange(m_position, position);
    if (hover) {
        Hover(HitAt(position));
    }
    // A move of zero length drags nothing, so `Scroll` can use `Follow` for a fresh hit test
    // alone.
    for (std::size_t button = 0; button < MouseButtonCount && delta != Vec2(0); ++button) {
        Drag(static_cast<MouseButton>(button), delta);
    }
}

Node* PointerDispatcher::Press(Vec2 position, MouseButton button) {
    // A press whose release never came is ended first, without a click.
    End(button, false);
    Follow(position, true);
    Node* hit = Hovered();
    // `pressed` and `clickable` can differ: on a label with a down handler inside a button with a
    // click handler, the label is pressed and the button gets the click.
    const Gesture gesture{.pressPosition = position,
                          .hit = hit,
                          .pressed = Nearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit),
                          .clickable = Nearest<IPointerClickHandler>(hit)};
    GestureOf(button) = gesture;
    const PointerEvent event = EventFor(button, gesture);
    Send(Nearest<IDragHandler>(hit), &IDragHandler::OnPotentialDrag, event);
    Send(gesture.pressed, &IPointerDownHandler::OnPointerDown, event);
    return hit;
}

Node* PointerDispatcher::Release(Vec2 position, MouseButton button) {
    Follow(position, true);
    // Read before `End`, whose handlers may change what is hovered.
    Node* hit = Hovered();
    End(button, true);
    return hit;
}

void PointerDispatcher::Scroll(Vec2 notches) {
    // The content may have moved under a resting pointer since the last hit test.
    Follow(m_position, true);
    Send(Nearest<IScrollHandler>(Hovered()), &IScrollHandler::OnScroll,
         {.position = m_position, .delta = notches, .hit = Hovered()});
}

void PointerDispatcher::Cancel() {
    for (std::size_t button = 0; button < MouseButtonCount; ++button) {
        End(static_cast<MouseButton>(button), false);
    }
    // Sends an exit to whatever was still hovered.
    Hover(nullptr);
}

bool PointerDispatcher::IsHeldByDrag() const {
    return std::ranges::any_of(m_gestures,
                               [](const std::optional<Gesture>& gesture) { return gesture && gesture->dragged; });
}

// Gathers the hover handlers once and keeps them until `Hover` or `End` resets the list, so most
// moves of a drag cost neither a hit test nor a search. Whether each is enabled and follows the
// drag is asked anew at each call, as that can change.
bool PointerDispatcher::HoverFollowsDrag() {
    if (!m_heldHovers) {
        // Someone held that the pointer has left is no longer hovered, yet must hear of it coming back.
        m_heldHovers.emplace();
        const auto gather = [&](const Node* node) {
            for (; node != nullptr; node = node->Parent()) {
                for (const auto& component : node->Components()) {
                    if (auto* handler = dynamic_cast<IPointerHoverHandler*>(component.get())) {
                        m_heldHovers->emplace_back(component.get(), handler);
                    }
                }
            }
        };
        gather(Hovered());
        for (const std::optional<Gesture>& gesture : m_gestures) {
            // Skips a pressed node that is the hovered one, whose chain has just been gathered.
            if (gesture && gesture->hit != Hovered()) {
                gather(gesture->hit);
            }
        }
    }
    return std::ranges::any_of(*m_heldHovers, [](const std::pair<Ref<Component>, IPointerHoverHandler*>& held) {
        const Component* component = held.first.Get();
        return component != nullptr && held.second->FollowsDrag() && component->IsActiveAndEnabled();
    });
}

PointerEvent PointerDispatcher::EventFor(MouseButton button, const Gesture& gesture) const {
    return {.position = m_position,
            .pressPosition = gesture.pressPosition,
            .button = button,
            .hit = Hovered(),
            .dragged = gesture.dragged};
}

// Compares the old and new chains, so that nodes in both hear nothing. Going from item A to item B
// in the same list, A gets an exit and then B an enter, while the list gets neither.
void PointerDispatcher::Hover(Node* hit) {
    m_heldHovers.reset();
    std::vector<Ref<Node>> now;
    for (Node* node = hit; node != nullptr; node = node->Parent()) {
        now.emplace_back(node);
    }
    const std::vector<Ref<Node>> before = std::exchange(m_hovered, now);
    const auto tell = [&](const auto& nodes, const auto& except, auto method) {
        for (const Ref<Node>& node : nodes) {
            if (std::ranges::find(except, node.Id(), &Ref<Node>::Id) == except.end()) {
                Send(node, method, {.position = m_position, .hit = hit});
            }
        }
    };
    tell(before, now, &IPointerHoverHandler::OnPointerExit);
    tell(now, before, &IPointerHoverHandler::OnPointerEnter);
}

// Until the pointer has left the threshold this tells no one. At that moment the nearest willing
// node becomes `dragged`, and from then on each move goes to it.
void PointerDispatcher::Drag(MouseButton button, Vec2 delta) {
    std::optional<Gesture>& gesture = GestureOf(button);
    if (!gesture) {
        return;
    }
    PointerEvent event = EventFor(button, *gesture);
    event.delta = delta;
    // At a scale of 1.5 the pointer must be more than 20 * 1.5 = 30 pixels from where it was
    // pressed. The question is put once a press: if no node wants the drag then, there is none
    // until the next press.
    if (!gesture->leftThreshold && glm::distance(m_position, event.pressPosition) > DragThreshold * Screen::Scale()) {
        gesture->leftThreshold = true;
        event.dragged = gesture->dragged = NearestWhere(gesture->hit, [&](const Node* node) {
            return std::ranges::any_of(HandlersOn<IDragHandler>(node),
                                       [&](const IDragHandler* handler) { return handler->WantsDrag(event); });
        });
        if (event.dragged) {
            gesture->clickable = nullptr;
            // When an ancestor takes the drag, the pressed node gets its release now, and clearing
            // `pressed` keeps `End` from sending a second. A node that drags itself stays pressed
            // until the end.
            if (gesture->pressed != event.dragged) {
                Send(std::exchange(gesture->pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
            }
            Send(event.dragged, &IDragHandler::OnBeginDrag, event);
        }
    }
    Send(event.dragged, &IDragHandler::OnDrag, event);
}

void PointerDispatcher::End(MouseButton button, bool completed) {
    // Taken out before any handler runs, so a handler that calls `Cancel` does not end the same
    // press twice.
    const std::optional<Gesture> gesture = std::exchange(GestureOf(button), std::nullopt);
    if (!gesture) {
        return;
    }
    m_heldHovers.reset();
    const PointerEvent event = EventFor(button, *gesture);
    // A button that dips shrinks away from a finger on its rim; a finger that has not moved is still on it.
    const bool clicked =
        completed && gesture->clickable &&
        gesture->clickable ==
            Nearest<IPointerClickHandler>(gesture->leftThreshold ? Hovered() : HitAt(m_position, gesture->hit));
    // The order is release, click, drop, end of drag. Whether it was a click is settled above, so
    // what the release handler moves or hides cannot change it.
    Send(gesture->pressed, &IPointerUpHandler::OnPointerUp, event);
    if (clicked) {
        Send(gesture->clickable, &IPointerClickHandler::OnPointerClick, event);
    }
    if (completed && gesture->dragged) {
        Send(Nearest<IDropHandler>(event.hit), &IDropHandler::OnDrop, event);
    }
    Send(gesture->dragged, &IDragHandler::OnEndDrag, event);
}

} // namespace Vektal
