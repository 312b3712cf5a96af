#pragma once

#include "engine/Core/Node.h"

/// Where on a canvas to put something so that it lies over a point of the world or of the screen.
namespace Vektal::CanvasPositions {

/// From the canvas's pivot, for a point of the world that `inWorld` is drawn in.
[[nodiscard]] Vec2 WorldToCanvasPosition(const Node& canvas, const Node& inWorld, Vec2 position);
/// From the canvas's centre.
[[nodiscard]] Vec2 ScreenToCanvasPosition(const Node& canvas, Vec2 screenPosition);
/// From the canvas's centre; the viewport runs from 0 to 1.
[[nodiscard]] Vec2 ViewportToCanvasPosition(const Node& canvas, Vec2 viewportPosition);

} // namespace Vektal::CanvasPositions
