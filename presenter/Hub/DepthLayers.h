#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// Moves by a share of what the camera moves, so that it seems nearer or further.
class ParallaxLayer : public Component {
public:
    static void Describe(Fields<ParallaxLayer>& fields);

    void Start() override;
    void LateUpdate() override;

private:
    float m_multiplier = 0;
    bool m_horizontalOnly = true;
    /// The main camera unless set.
    Ref<Node> m_cameraTransform;

    Vec2 m_startCameraPos{0};
    Vec2 m_startPos{0};
};

/// Shifts its node as the device is tilted or, for trying it out, as the mouse moves with its right button held.
class GyroController : public Component {
public:
    static void Describe(Fields<GyroController>& fields);

    void Update() override;

    /// `rate` is about the device's x and y axes.
    void UpdateGyro(Vec2 rate);
    void UpdateMouse();

private:
    void Shift(Vec2 turn);

    float m_shiftModifierX = 1;
    float m_shiftModifierY = 1;
    bool m_simulateGyroWithMouse = false;
};

} // namespace Vektal
