#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// Makes its node fall and spin, through everything, until it is disabled or removed.
/// It moves every frame along the exact parabola, so a fall is smooth and the same at any frame rate.
class Body : public Component {
public:
    static void Describe(Fields<Body>& fields);

    void Update() override;
    /// Comes to rest, so that a pooled node starts its next fall afresh.
    void OnDisable() override;

    /// Pushes for one fixed step: a force of 100 gives a mass of 1 a speed of 2.
    void AddForce(Vec2 force);
    /// Twists for one fixed step, anticlockwise: a torque of 10 spins a mass of 1 at about 92 degrees a second.
    void AddTorque(float torque);

    [[nodiscard]] Vec2 Velocity() const { return m_velocity; }
    void SetVelocity(Vec2 velocity) { m_velocity = velocity; }
    void SetGravityScale(float scale) { m_gravityScale = scale; }

private:
    float m_mass = 1;
    float m_gravityScale = 1;
    Vec2 m_velocity{0};
    float m_degreesPerSecond = 0;
};

} // namespace Vektal
