/*
 * Scrolls by moving the content node and stores no scroll position: the offset is measured afresh
 * from the nodes, and moves made here go through SetOffset. A drag sets the offset straight from
 * the pointer, while the routine Move samples the velocity once a frame. After the drag the same
 * routine glides at that velocity and springs back from past the ends until all is at rest. A
 * wheel step or a set velocity starts the routine as well, and layout clamps the offset only while
 * it is not running.
 */
#include "engine/UI/Scrolling/ScrollView.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

// Exponential decay only creeps towards zero, so a lower speed than this, or an overshoot within
// RestingDistance, is cut to zero to let Move finish.
constexpr float RestingSpeed = 8;
constexpr float RestingDistance = 0.5f;
/// Rates of exponential change, per second.
constexpr float SpringRate = 14;
constexpr float OvershootBrakeRate = 30;
constexpr float VelocityFollowRate = 25;
/// How much of a pull past the end shows at first; it gives ever less, and never more than the viewport.
constexpr float RubberStiffness = 0.55f;

float Rubber(float pull, float viewSize) {
    const float scaled = std::abs(pull) * RubberStiffness;
    // In a view 400 long, a pull of 100 shows as 55 * 400 / 455, about 48. The zero test avoids 0
    // / 0 when the view has no size.
    return scaled > 0 ? std::copysign(scaled * viewSize / (scaled + viewSize), pull) : 0;
}

float Remaining(float rate, float seconds) {
    // Two half steps leave the same share as one whole step, so the motion does not depend on the
    // frame rate. At a rate of 14, 0.05 seconds leave about half.
    return std::exp(-rate * seconds);
}

} // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::m_content);
    fields.Add("viewport", &ScrollView::m_viewport);
    fields.Add("horizontal", &ScrollView::m_horizontal);
    fields.Add("vertical", &ScrollView::m_vertical);
    fields.Add("elastic", &ScrollView::m_elastic);
    fields.Add("inertia", &ScrollView::m_inertia);
    fields.Add("deceleration", &ScrollView::m_deceleration);
    fields.Add("wheelStep", &ScrollView::m_wheelStep);
    fields.Add("onValueChanged", &ScrollView::ValueChangedEvent);
}

void ScrollView::OnDisable() {
    LayoutController::OnDisable();
    m_dragging = false;
    m_velocity = Vec2(0);
    m_motion.Stop();
}

Rect ScrollView::ContentBounds() const {
    // From local transforms, which stay exact while an ancestor is scaled to nothing.
    Affine toViewport;
    for (const Node* node = m_content; node != nullptr && node != Viewport(); node = node->Parent()) {
        toViewport = Affine::From(node->LocalPosition(), 0, node->LocalScale()) * toViewport;
    }
    const Rect bounds = toViewport.Bounds(m_content->LocalRect());
    const Vec2 lack = glm::max(Viewport()->Size() - bounds.Size(), 0.0f);
    // Content 300 tall in a viewport of 400 lacks 100. With a pivot of 1 all of it is added below,
    // so the range is 0 and offset 0 puts the content at the top.
    return {bounds.min - lack * m_content->Pivot(), bounds.max + lack * (1.0f - m_content->Pivot())};
}

Vec2 ScrollView::Offset() const {
    return m_content ? Viewport()->LocalRect().min - ContentBounds().min : Vec2(0);
}

Vec2 ScrollView::Range() const {
    return m_content ? glm::max(ContentBounds().Size() - Viewport()->Size(), 0.0f) : Vec2(0);
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
    // Freedom is 1 or 0 on each axis, so a scrolling axis takes the clamped value and a locked one
    // keeps its offset, even outside the range.
    return glm::mix(offset, glm::clamp(offset, Vec2(0), Range()), Freedom());
}

void ScrollView::SetOffset(Vec2 offset) {
    constexpr float Unnoticeable = 0.001f;
    // Content moves against the offset: going from 30 to 50 shifts it by -20.
    const Vec2 move = Offset() - offset;
    if (!m_content || glm::length(move) < Unnoticeable) {
        return;
    }
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() + move);
    OnMoved();
    ValueChangedEvent.Invoke(NormalizedPosition());
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 offset = Offset();
    const Vec2 range = Range();
    // With next to nothing to scroll, this reports left and top instead of dividing by a range
    // near zero.
    return {range.x > RestingDistance ? offset.x / range.x : 0, range.y > RestingDistance ? offset.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    UpdateAll();
    Vec2 offset = Offset();
    Along(offset, axis) = Along(Range(), axis) * position;
    Along(m_velocity, axis) = 0;
    SetOffset(offset);
    AfterLayout();
}

void ScrollView::SetVelocity(Vec2 velocity) {
    m_velocity = velocity * Freedom();
    KeepMoving();
}

void ScrollView::StopMovement() {
    m_velocity = Vec2(0);
}

void ScrollView::AfterLayout() {
    // The routine deals with any overshoot itself; clamping during it would cut off a stretched
    // pull or its spring back.
    if (!m_motion) {
        SetOffset(Clamped(Offset()));
    }
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    if (event.button != MouseButton::Left || !m_content || Freedom() == Vec2(0)) {
        return false;
    }
    // A drag across it belongs to a scroll view around it that goes that way.
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    const Axis axis = travel.x > travel.y ? Axis::Horizontal : Axis::Vertical;
    const Node* parent = GetNode()->Parent();
    const ScrollView* outer = parent != nullptr ? parent->GetComponentInParent<ScrollView>() : nullptr;
    return Scrolls(axis) || outer == nullptr || !outer->IsActiveAndEnabled() || !outer->Scrolls(axis);
}

void ScrollView::OnPotentialDrag(const PointerEvent& /*event*/) {
    m_velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    m_dragging = true;
    m_dragStartOffset = Offset();
    PointerEvent before = event;
    // Starts from where the pointer was before this event, so that the movement in its delta still
    // counts in OnDrag.
    before.position -= event.delta;
    m_dragStartPointer = before.PositionIn(*Viewport());
    m_movedThisFrame = Vec2(0);
    KeepMoving();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_dragging) {
        return;
    }
    // Worked out from the start of the drag, not from the last offset, so the rubber effect does
    // not build up and moving the pointer back undoes it exactly.
    const Vec2 wanted = m_dragStartOffset - (event.PositionIn(*Viewport()) - m_dragStartPointer) * Freedom();
    Vec2 offset = Clamped(wanted);
    if (m_elastic) {
        const Vec2 pull = wanted - offset;
        offset += Vec2(Rubber(pull.x, Viewport()->Size().x), Rubber(pull.y, Viewport()->Size().y));
    }
    // Summed because a frame can bring several drag events. Move divides the sum by the frame time
    // and clears it.
    m_movedThisFrame += Offset() - offset;
    SetOffset(offset);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    m_dragging = false;
    // Only the speed goes; Move keeps running and still springs an overshoot back.
    if (!m_inertia) {
        m_velocity = Vec2(0);
    }
}

void ScrollView::OnScroll(const PointerEvent& event) {
    StopMovement();
    // The plain wheel serves a view that only goes sideways.
    const Vec2 notches = m_vertical ? event.delta : Vec2(event.delta.x - event.delta.y, 0);
    SetOffset(Clamped(Offset() + notches * m_wheelStep * Freedom()));
    // Even at zero velocity Move runs Glide once, so a subclass gets its OnGliding call after a
    // wheel step.
    KeepMoving();
}

void ScrollView::KeepMoving() {
    if (!m_motion && IsActiveAndEnabled()) {
        m_motion = StartRoutine(Move());
    }
}

Routine ScrollView::Move() {
    bool moving = true;
    while (moving) {
        co_await NextFrame();
        const float seconds = Time::UnscaledDelta();
        if (!m_dragging) {
            moving = Glide(seconds);
        } else if (seconds > 0) {
            const Vec2 now = std::exchange(m_movedThisFrame, Vec2(0)) / seconds;
            // At 60 frames a second this keeps about 66% of the old velocity. Frames without
            // movement count as 0, so holding still before letting go drains the throw.
            m_velocity = Lerp(now, m_velocity, Remaining(VelocityFollowRate, seconds));
        }
    }
}

Vec2 ScrollView::GlideReach() const {
    if (!m_inertia || m_deceleration <= 0) {
        return Vec2(0);
    }
    // The speed falls by the same share each second, so what it covers sums to the speed over the rate of the fall;
    // with no fall at all it never stops, and the longest list ends it.
    constexpr float Unending = 1e9f;
    // With a deceleration of 0.1 the fall is about 2.3, so a speed of 1000 covers some 434 units.
    const float fall = -std::log(std::min(m_deceleration, 1.0f));
    return fall > 0 ? m_velocity / fall : m_velocity * Unending;
}

bool ScrollView::Glide(float seconds) {
    Vec2 offset = Offset() - m_velocity * seconds;
    const Vec2 inside = Clamped(offset);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        float& speed = Along(m_velocity, axis);
        float excess = Along(offset, axis) - Along(inside, axis);
        if (excess == 0) {
            speed *= std::pow(m_deceleration, seconds);
        } else {
            speed *= m_elastic ? Remaining(OvershootBrakeRate, seconds) : 0;
            excess *= m_elastic && std::abs(excess) > RestingDistance ? Remaining(SpringRate, seconds) : 0;
        }
        if (std::abs(speed) < RestingSpeed) {
            speed = 0;
        }
        Along(offset, axis) = Along(inside, axis) + excess;
    }
    SetOffset(offset);
    // An overshoot on either axis keeps the routine alive and holds OnGliding back until both are
    // inside.
    if (offset != inside) {
        return true;
    }
    OnGliding(glm::length(m_velocity));
    // Read after OnGliding, so an override that changes the velocity decides whether the glide
    // goes on.
    return m_velocity != Vec2(0);
}

} // namespace Vektal
