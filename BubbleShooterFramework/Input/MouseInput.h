#pragma once

#include "engine/Core/Math.h"

/// The mouse or the first finger, as one pointer in the main camera's world.
namespace Vektal::MouseInput {

struct Pointer {
    Vec2 worldPosition{0};
    /// Held, not just pressed. A press that ends within its own frame counts for that frame.
    bool isDown = false;
    /// Released in this frame; a cancelled touch is not.
    bool isUp = false;
    int touchCount = 0;
};

/// Without a main camera it only counts the touches.
Pointer GetMouse();
inline bool GetMouseDown() {
    return GetMouse().isDown;
}
inline bool GetMouseUp() {
    return GetMouse().isUp;
}

} // namespace Vektal::MouseInput
