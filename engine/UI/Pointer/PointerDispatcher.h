#pragma once

#include "engine/Render/VisibleSet.h"
#include "engine/UI/Pointer/PointerHandlers.h"

namespace Vektal {

/// Follows the pointer's presses, drags and hovering, and calls the handlers. `EventSystem` keeps the only one.
class PointerDispatcher {
public:
    /// The node of the topmost graphic there; `alsoHit` counts as being there, whatever its rectangle.
    Node* HitAt(Vec2 position, const Node* alsoHit = nullptr);

    /// While a drag holds the pointer, what is under it is looked for again only at the release, or the next press or
    /// wheel, unless a handler of what it hovers follows the drag.
    void Move(Vec2 position);
    // Each gives the node that was hit, if any.
    Node* Press(Vec2 position, MouseButton button);
    Node* Release(Vec2 position, MouseButton button);
    void Scroll(Vec2 notches);
    /// Ends every press without a click or a drop.
    void Cancel();

private:
    /// One button, from its press to its release.
    struct Gesture {
        Vec2 pressPosition{0};
        Ref<Node> hit;
        /// What gets the release, and what may get the click.
        Ref<Node> pressed;
        Ref<Node> clickable;
        Ref<Node> dragged;
        bool leftThreshold = false;
    };

    [[nodiscard]] PointerEvent EventFor(MouseButton button, const Gesture& gesture) const;
    [[nodiscard]] Node* Hovered() const { return m_hovered.empty() ? nullptr : m_hovered.front().Get(); }
    std::optional<Gesture>& GestureOf(MouseButton button) { return m_gestures.at(static_cast<std::size_t>(button)); }
    /// Moves the pointer, with a fresh hit test and its enters and exits if `hover`, and drags what it holds.
    void Follow(Vec2 position, bool hover);
    [[nodiscard]] bool IsHeldByDrag() const;
    [[nodiscard]] bool HoverFollowsDrag();
    void Hover(Node* hit);
    void Drag(MouseButton button, Vec2 delta);
    void End(MouseButton button, bool completed);

    VisibleSet m_visible;
    Vec2 m_position{0};
    /// The node under the pointer, then its ancestors.
    std::vector<Ref<Node>> m_hovered;
    std::array<std::optional<Gesture>, MouseButtonCount> m_gestures;
    /// While a drag holds the pointer: the hover handlers on what it hovers and on what each button pressed, as they
    /// were when the hovering stood still. Gathered at the first move that may skip the hit test.
    std::optional<std::vector<std::pair<Ref<Component>, IPointerHoverHandler*>>> m_heldHovers;
};

} // namespace Vektal
