#pragma once

#include "engine/Core/Math.h"
#include "engine/Input/Key.h"

#include <span>
#include <string>
#include <variant>

namespace Vektal {

enum class MouseButton { Left, Right, Middle };
inline constexpr std::size_t MouseButtonCount = 3;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen. It is listed from the frame in which it begins to the one in which it ends.
struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

/// What the window or the driver reports. Positions are screen pixels from the bottom left, as in `Screen`.
namespace InputEvents {

struct PointerMove {
    Vec2 position{0};
};
struct PointerButton {
    Vec2 position{0};
    MouseButton button = MouseButton::Left;
    bool down = true;
};
/// Notches; y is positive away from the player.
struct Wheel {
    Vec2 notches{0};
};
/// A held key's repeats are further `down` events.
struct KeyChange {
    Key key = Key::None;
    bool down = true;
};
/// UTF-8.
struct TextTyped {
    std::string text;
};
/// The first finger down also acts as the mouse and its left button.
struct Finger {
    int fingerId = 0;
    Vec2 position{0};
    TouchPhase phase = TouchPhase::Began;
};
/// The window has lost the focus: whatever is held is let go, and nothing is clicked.
struct Cancel {};

} // namespace InputEvents

using InputEvent =
    std::variant<InputEvents::PointerMove, InputEvents::PointerButton, InputEvents::Wheel, InputEvents::KeyChange,
                 InputEvents::TextTyped, InputEvents::Finger, InputEvents::Cancel>;

/// Mouse, touch and keys as they stand in this frame. Events are queued, and applied together in the frame's input
/// phase; a press and its release between two frames are both seen.
namespace Input {

/// What one notch of the wheel adds to `ScrollWheelAxis`, and one pixel to `MouseAxes`.
inline constexpr float AxisPerUnit = 0.1f;

void Queue(InputEvent event);
/// Starts a frame's input. The engine calls it.
void ApplyQueued();
/// This frame's events, in order, with those that a finger gives rise to.
[[nodiscard]] std::span<const InputEvent> Events();

[[nodiscard]] Vec2 MousePosition();
/// How far the mouse moved in this frame, times `AxisPerUnit`.
[[nodiscard]] Vec2 MouseAxes();
[[nodiscard]] float ScrollWheelAxis();
[[nodiscard]] bool GetMouseButton(MouseButton button = MouseButton::Left);
[[nodiscard]] bool GetMouseButtonDown(MouseButton button = MouseButton::Left);
[[nodiscard]] bool GetMouseButtonUp(MouseButton button = MouseButton::Left);

/// Real fingers only: with a mouse there are none.
[[nodiscard]] std::span<const Touch> Touches();
[[nodiscard]] int TouchCount();

[[nodiscard]] bool GetKey(Key key);
[[nodiscard]] bool GetKeyDown(Key key);
[[nodiscard]] bool GetKeyUp(Key key);
/// Whether a key or a mouse button went down in this frame.
[[nodiscard]] bool AnyKeyDown();
/// Hides a press of `key`, up to and including its release, from those who ask later.
void ConsumeKey(Key key);

/// Radians a second about the device's x and y axes; empty without a gyroscope, as on every desktop.
[[nodiscard]] std::optional<Vec2> GyroRotationRate();

} // namespace Input
} // namespace Vektal
