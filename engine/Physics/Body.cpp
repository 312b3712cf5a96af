/*
 * Moves and turns a node each frame under gravity, with no collisions. Forces and torques only
 * change the stored velocities, which `Update` then applies.
 */
#include "engine/Physics/Body.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Physics/Physics.h"

namespace Vektal {
namespace {

/// That of a disc one unit across.
constexpr float InertiaPerMass = 0.125f;

} // namespace

void Body::Describe(Fields<Body>& fields) {
    fields.Add("mass", &Body::m_mass);
    fields.Add("gravityScale", &Body::m_gravityScale);
}

void Body::Update() {
    const float seconds = Time::Delta();
    const Vec2 gained = Physics::Gravity * m_gravityScale * seconds;
    // Half of the gain gives the step's mean velocity, so the old velocity is needed here and is
    // updated last.
    GetNode()->Translate((m_velocity + gained * 0.5f) * seconds);
    GetNode()->SetLocalRotation(GetNode()->LocalRotation() + m_degreesPerSecond * seconds);
    m_velocity += gained;
}

void Body::OnDisable() {
    m_velocity = Vec2(0);
    m_degreesPerSecond = 0;
}

void Body::AddForce(Vec2 force) {
    m_velocity += force / m_mass * Time::FixedDelta;
}

void Body::AddTorque(float torque) {
    // A torque of 10 on a mass of 1 gives 10 / 0.125 * 0.02 = 1.6 radians a second.
    m_degreesPerSecond += glm::degrees(torque / (m_mass * InertiaPerMass) * Time::FixedDelta);
}

} // namespace Vektal
