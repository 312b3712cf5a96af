#pragma once

#include "engine/Core/Node.h"
#include "engine/Input/Input.h"

// What a component implements to hear the pointer. An event goes to the topmost graphic's node, or to the nearest
// ancestor that has an enabled handler for it; every handler on that node gets it.
namespace Vektal {

/// Positions are screen pixels.
struct PointerEvent {
    /// Where the pointer is, in the space of `node`.
    [[nodiscard]] Vec2 PositionIn(const Node& node) const;

    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The move since the last event, or the wheel's notches.
    Vec2 delta{0};
    MouseButton button = MouseButton::Left;
    /// The node of the topmost graphic under the pointer.
    Ref<Node> hit;
    /// The node being dragged.
    Ref<Node> dragged;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the node that was pressed, wherever the press ends, and also when an ancestor takes it over as a drag.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same node, with no drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Goes to the node under the pointer and to all its ancestors. While a drag holds the pointer, nothing enters or
/// leaves until the drag ends, when what changed on the way is told at once; a handler that must hear of it as the
/// pointer goes says so with `FollowsDrag`.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    /// Whether a pointer that a drag holds must still be followed for this handler, which it hovers now.
    [[nodiscard]] virtual bool FollowsDrag() const { return false; }
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

/// The nearest handler that wants a drag gets it, so an item goes before the scroll view that holds it.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Asked once the pointer has left the drag threshold; false passes the drag on to the ancestors.
    [[nodiscard]] virtual bool WantsDrag(const PointerEvent& event) const { return event.button == MouseButton::Left; }
    /// A press that may become a drag, even if a child took it.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Hears the keyboard after `EventSystem::SetFocus`, until a press lands outside its node.
class IFocusHandler {
public:
    virtual ~IFocusHandler() = default;
    virtual void OnKey(Key key) = 0;
    virtual void OnText(const std::string& /*text*/) {}
    virtual void OnFocusLost() = 0;
};

} // namespace Vektal
