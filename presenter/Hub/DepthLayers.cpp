/*
 * Gives the hub scene depth by moving nodes with the camera or with the device. ParallaxLayer
 * computes its place from stored starting points each frame, so it cannot drift, while
 * GyroController adds each turn to where its node already is.
 */
#include "presenter/Hub/DepthLayers.h"

#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Util/Rounding.h"

namespace Vektal {

void ParallaxLayer::Describe(Fields<ParallaxLayer>& fields) {
    fields.Add("multiplier", &ParallaxLayer::m_multiplier);
    fields.Add("horizontalOnly", &ParallaxLayer::m_horizontalOnly);
    fields.Add("cameraTransform", &ParallaxLayer::m_cameraTransform);
}

void ParallaxLayer::Start() {
    if (!m_cameraTransform) {
        m_cameraTransform = Scenes::FindWithTag("MainCamera");
    }
    m_startCameraPos = m_cameraTransform->Position();
    m_startPos = GetNode()->Position();
}

// Runs after the Update calls of the frame, so camera movement made there is already included.
void ParallaxLayer::LateUpdate() {
    const Vec2 shift = (m_cameraTransform->Position() - m_startCameraPos) * m_multiplier;
    // With a multiplier of 0.5, a camera 4 units to the right of its start puts the layer 2 units
    // right of its own.
    GetNode()->SetPosition(m_startPos + Vec2(shift.x, m_horizontalOnly ? 0 : shift.y));
}

void GyroController::Describe(Fields<GyroController>& fields) {
    fields.Add("shiftModifierX", &GyroController::m_shiftModifierX);
    fields.Add("shiftModifierY", &GyroController::m_shiftModifierY);
    fields.Add("simulateGyroWithMouse", &GyroController::m_simulateGyroWithMouse);
}

void GyroController::Update() {
    // Simulation replaces the gyroscope entirely; without it, a device that reports no rate leaves
    // the node alone.
    if (m_simulateGyroWithMouse) {
        if (Input::GetMouseButton(MouseButton::Right)) {
            UpdateMouse();
        }
    } else if (const auto rate = Input::GyroRotationRate()) {
        UpdateGyro(*rate);
    }
}

void GyroController::UpdateGyro(Vec2 rate) {
    // Rounded, so that a steady hand holds it still.
    Shift({RoundHalfEven(rate.x, 1), RoundHalfEven(rate.y, 1)});
}

void GyroController::UpdateMouse() {
    Shift(Input::MouseAxes());
}

void GyroController::Shift(Vec2 turn) {
    // The axes cross over: a turn about y moves the node sideways and one about x moves it up or
    // down. Hence m_shiftModifierX scales the vertical part.
    Node& node = *GetNode();
    node.SetPosition(node.LocalToWorld({m_shiftModifierY * turn.y, m_shiftModifierX * turn.x}));
}

} // namespace Vektal
