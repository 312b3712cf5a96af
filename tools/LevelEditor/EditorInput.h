/*
 * Answers questions about modifier keys and the pointer: the left or the right key will do, and
 * the pointer's place is converted through the main camera.
 */
#pragma once

#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"

namespace Vektal {

namespace InputHelper {

inline bool Ctrl() {
    return Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
}
inline bool Shift() {
    return Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
}
inline Vec2 PointerInWorld() {
    return Camera::Main()->ScreenToWorld(Input::MousePosition());
}

} // namespace InputHelper

} // namespace Vektal
