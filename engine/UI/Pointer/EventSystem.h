#pragma once

#include "engine/UI/Pointer/PointerHandlers.h"

/// Carries pointer and key events to the UI, and says what is under the pointer. Positions are screen pixels.
namespace Vektal::EventSystem {

/// Switches all UI input off or on. Off lasts no longer than the active scene, and ends a press without a click.
void SetEnabled(bool enabled);
[[nodiscard]] bool IsEnabled();

/// The node of the topmost graphic that takes hits at that point, or null.
[[nodiscard]] Node* HitAt(Vec2 position);
/// Also true for the rest of a frame in which the UI took a press or a release, even if that closed it.
[[nodiscard]] bool IsPointerOverUI();
/// Whether a press on the middle of `node` would land on it or on something inside it.
[[nodiscard]] bool IsReachable(const Node& node);

/// Through the camera that draws `node`.
[[nodiscard]] Vec2 ScreenToLocal(const Node& node, Vec2 position);
[[nodiscard]] Vec2 LocalToScreen(const Node& node, Vec2 point);
[[nodiscard]] Vec2 ScreenCenterOf(const Node& node);
[[nodiscard]] bool RectContainsScreenPoint(const Node& node, Vec2 position);

/// While something has the focus, polled keys stay silent. Null clears it.
void SetFocus(IFocusHandler* handler);
[[nodiscard]] IFocusHandler* Focus();

/// Delivers this frame's input. The engine calls it.
void Dispatch();

} // namespace Vektal::EventSystem
