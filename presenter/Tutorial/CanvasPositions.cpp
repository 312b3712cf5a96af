/*
 * Turns world, screen and viewport points into canvas offsets by way of fractions of the screen.
 */
#include "presenter/Tutorial/CanvasPositions.h"

#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"

namespace Vektal::CanvasPositions {

Vec2 WorldToCanvasPosition(const Node& canvas, const Node& inWorld, Vec2 position) {
    return (View::Of(inWorld).WorldToScreen(position) / Screen::Size() - canvas.Pivot()) * canvas.Size();
}

Vec2 ScreenToCanvasPosition(const Node& canvas, Vec2 screenPosition) {
    return ViewportToCanvasPosition(canvas, screenPosition / Screen::Size());
}

Vec2 ViewportToCanvasPosition(const Node& canvas, Vec2 viewportPosition) {
    // On a canvas of 800 by 600, the viewport point (0.75, 0.5) gives (200, 0).
    return (viewportPosition - 0.5f) * canvas.Size();
}

} // namespace Vektal::CanvasPositions
