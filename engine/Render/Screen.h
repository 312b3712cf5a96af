#pragma once

#include "engine/Core/Math.h"

/// The part of the window that the game fills. Screen points are pixels from its bottom left corner, y up.
namespace Vektal::Screen {

inline constexpr Vec2 ReferenceSize{1080, 1920};
/// Picture pixels in one world unit.
inline constexpr float PixelsPerUnit = 100;

[[nodiscard]] Vec2 Size();
[[nodiscard]] Rect Bounds();
/// Screen pixels for each reference pixel, with the reference screen scaled to fit.
[[nodiscard]] float Scale();
/// What no notch or rounded corner covers.
[[nodiscard]] Rect SafeArea();
/// Pixels lost at the left, top, right and bottom edges.
void SetSafeInsets(Vec4 insets);

/// In pixels; the reference size until it is set, with a window or without.
[[nodiscard]] Vec2 WindowSize();
void SetWindowSize(Vec2 size);
/// A window outside 9:16 to 9:21 gets bars, unless wide screens are allowed, as the editors do.
void AllowWide(bool allow);
[[nodiscard]] bool IsWideAllowed();
/// Where the screen lies in the window, from the bottom left.
[[nodiscard]] Rect RectInWindow();

/// From window pixels counted from the top left.
[[nodiscard]] Vec2 FromWindow(Vec2 point);
/// Between screen points and points on the centred reference screen, counted from its top left.
[[nodiscard]] Vec2 FromReference(Vec2 point);
[[nodiscard]] Vec2 ToReference(Vec2 point);

} // namespace Vektal::Screen
