#pragma once

#include "engine/UI/Scrolling/ScrollView.h"

/// Brings a node of a vertical scroll view to the middle of the viewport.
namespace Vektal::ScrollToCenterHelper {

/// The step time at which the ease seems immediate.
inline constexpr float ImmediateStep = 0.1f;

/// The rectangle of `source` in the space of `target`; empty without a source.
[[nodiscard]] Rect TransformBoundsTo(const Node* source, const Node& target);
/// A vertical distance as a share of how far the view can scroll; 0 when it cannot.
[[nodiscard]] float NormalizeScrollDistance(const ScrollView& view, float distance);

/// Each frame covers the share of the remaining way that the time so far is of `scrollTimeStep`.
/// It always ends: on arrival, or after `maxScrollTimeSec`.
Routine ScrollToCenter(Ref<ScrollView> view, Ref<Node> target, float maxScrollTimeSec, float scrollTimeStep);

} // namespace Vektal::ScrollToCenterHelper
