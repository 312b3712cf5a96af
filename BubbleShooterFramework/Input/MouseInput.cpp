/*
 * Reads the engine's pointer state afresh on each call and maps it through the main camera;
 * without that camera the pointer counts as neither down nor up.
 */
#include "BubbleShooterFramework/Input/MouseInput.h"

#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"

namespace Vektal::MouseInput {

Pointer GetMouse() {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return {.touchCount = Input::TouchCount()};
    }
    return {.worldPosition = camera->ScreenToWorld(Input::MousePosition()),
            .isDown = Input::GetMouseButton() || Input::GetMouseButtonDown(),
            .isUp = Input::GetMouseButtonUp(),
            .touchCount = Input::TouchCount()};
}

} // namespace Vektal::MouseInput
