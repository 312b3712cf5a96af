#pragma once

#include "engine/Tween/Tween.h"
#include "engine/UI/Layout/LayoutController.h"
#include "engine/UI/Pointer/PointerHandlers.h"

namespace Vektal {

/// Moves its `content` inside its `viewport` by drag and wheel, with inertia and springy ends. Content smaller than
/// the viewport rests where its pivot says. While disabled it ignores the pointer but can be moved by code.
class ScrollView : public LayoutController, public IDragHandler, public IScrollHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    void OnDisable() override;

    [[nodiscard]] Node* Content() const { return m_content; }
    /// Its own node unless set.
    [[nodiscard]] Node* Viewport() const { return m_viewport ? m_viewport.Get() : GetNode(); }

    /// 0 at the left and at the bottom, 1 at the right and at the top. Setting one stops any glide along that axis.
    [[nodiscard]] Vec2 NormalizedPosition() const;
    [[nodiscard]] float HorizontalPosition() const { return NormalizedPosition().x; }
    [[nodiscard]] float VerticalPosition() const { return NormalizedPosition().y; }
    void SetHorizontalPosition(float position) { SetNormalizedPosition(Axis::Horizontal, position); }
    void SetVerticalPosition(float position) { SetNormalizedPosition(Axis::Vertical, position); }

    /// Which ways the player can move it.
    [[nodiscard]] bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? m_horizontal : m_vertical; }
    void SetScrolls(Axis axis, bool scrolls) { (axis == Axis::Horizontal ? m_horizontal : m_vertical) = scrolls; }

    /// The content's, in viewport units a second.
    [[nodiscard]] Vec2 Velocity() const { return m_velocity; }
    void SetVelocity(Vec2 velocity);
    /// How far the content would still move at its present velocity if let go now, before it came to rest, in
    /// viewport units along each axis; the ends are not counted.
    [[nodiscard]] Vec2 GlideReach() const;
    virtual void StopMovement();
    [[nodiscard]] bool IsDragging() const { return m_dragging; }

    [[nodiscard]] bool WantsDrag(const PointerEvent& event) const override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// Raised with the normalised position whenever the content has moved.
    Event<Vec2> ValueChangedEvent;

protected:
    void AfterLayout() override;
    virtual void OnMoved() {}
    /// Each frame of a glide inside the bounds, and a last time when it ends.
    virtual void OnGliding(float /*speed*/) {}

    void SetContent(Node* content) { m_content = content; }
    /// How far the viewport's bottom left corner is from the content's, and how far it can be.
    [[nodiscard]] Vec2 Offset() const;
    [[nodiscard]] Vec2 Range() const;
    void SetOffset(Vec2 offset);

private:
    static constexpr float DefaultDeceleration = 0.1f;
    static constexpr float DefaultWheelStep = 160;

    void SetNormalizedPosition(Axis axis, float position);
    [[nodiscard]] Rect ContentBounds() const;
    [[nodiscard]] Vec2 Clamped(Vec2 offset) const;
    [[nodiscard]] Vec2 Freedom() const { return {m_horizontal ? 1 : 0, m_vertical ? 1 : 0}; }
    void KeepMoving();
    Routine Move();
    bool Glide(float seconds);

    Ref<Node> m_content;
    Ref<Node> m_viewport;
    bool m_horizontal = false;
    bool m_vertical = true;
    bool m_elastic = true;
    bool m_inertia = true;
    /// The share of its speed that a glide has left after a second.
    float m_deceleration = DefaultDeceleration;
    float m_wheelStep = DefaultWheelStep;

    bool m_dragging = false;
    Vec2 m_dragStartPointer{0};
    Vec2 m_dragStartOffset{0};
    Vec2 m_movedThisFrame{0};
    Vec2 m_velocity{0};
    RoutineHandle m_motion;
};

} // namespace Vektal
