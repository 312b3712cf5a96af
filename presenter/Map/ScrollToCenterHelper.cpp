/*
 * Measures target, content and tolerance in the viewport's space, then turns them into shares of
 * the scrollable range, the unit in which the view keeps its position.
 */
#include "presenter/Map/ScrollToCenterHelper.h"

#include "engine/Core/Time.h"

namespace Vektal::ScrollToCenterHelper {

namespace {

/// In pixels: a thousandth of the range, on a map of fifty places, would stop it with a visible jolt.
constexpr float CloseEnough = 4;

} // namespace

Rect TransformBoundsTo(const Node* source, const Node& target) {
    return source != nullptr ? target.WorldTransform().Inverse().Bounds(source->WorldRect()) : Rect{};
}

float NormalizeScrollDistance(const ScrollView& view, float distance) {
    const Node& viewport = *view.Viewport();
    const float range = TransformBoundsTo(view.Content(), viewport).Size().y - viewport.Size().y;
    return range > 0 ? distance / range : 0;
}

Routine ScrollToCenter(Ref<ScrollView> view, Ref<Node> target, float maxScrollTimeSec, float scrollTimeStep) {
    const Node* viewport = view->Viewport();
    const float distance = viewport->LocalRect().Center().y - TransformBoundsTo(target, *viewport).Center().y;
    // Over a range of 2000, a distance of 500 is 0.25, so a view at 0.6 aims for 0.35. The clamp
    // stops a target near either end short of the middle.
    const float goal = Clamp01(view->VerticalPosition() - NormalizeScrollDistance(*view, distance));
    const float tolerance = NormalizeScrollDistance(*view, CloseEnough);

    view->StopMovement();
    float elapsed = 0;
    while (elapsed < maxScrollTimeSec && std::abs(goal - view->VerticalPosition()) > tolerance) {
        // The first pass has zero elapsed time and moves nothing; from `scrollTimeStep` on the
        // share is 1, which lands on the goal.
        view->SetVerticalPosition(Lerp(view->VerticalPosition(), goal, Clamp01(elapsed / scrollTimeStep)));
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
    }
}

} // namespace Vektal::ScrollToCenterHelper
