#pragma once

#include "engine/Input/Input.h"
#include "tests/Driver/Driver.h"

namespace Vektal {

/// Where on the screen a script's target is now: a visible "text", a node's name or the end of its path
/// ("(Clone)" may be left out), or X,Y on the reference screen.
struct Target {
    /// Empty while nothing visible matches. Of several, the topmost that a press would reach.
    static std::optional<Target> Find(std::string_view word);
    /// Waits until it is visible, then gives it a moment to come to rest and be uncovered, as a player would.
    static Target Await(Driver& driver, std::string_view word);

    Vec2 point{0};
    bool reachable = true;
};

/// A press and its release, with the frames between that a finger needs.
void TapAt(Driver& driver, Vec2 point, MouseButton button = MouseButton::Left);
/// The press of `TapAt` and the frames that it is held for; the release is queued for the next frame.
void PressForTap(Driver& driver, Vec2 point, MouseButton button = MouseButton::Left);
/// A press, a steady move to `to` and a release. `step` runs each of its frames, as the driver does unless given.
void DragBetween(Driver& driver, Vec2 from, Vec2 to, MouseButton button = MouseButton::Left,
                 const std::function<void()>& step = {});
void PressKey(Driver& driver, Key key);

} // namespace Vektal
