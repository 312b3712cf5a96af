/*
 * Moves a shown value towards a target: `GlideTo` sets the rate, `Update` steps by it each frame,
 * and subclasses draw the result.
 */
#include "BubbleShooterFramework/Meters/GlidingValue.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void GlidingValue::Describe(Fields<GlidingValue>& fields) {
    fields.Add("hasTransitionEffect", &GlidingValue::m_hasTransitionEffect);
    fields.Add("transitionDuration", &GlidingValue::m_transitionDuration);
}

void GlidingValue::Update() {
    if (!m_hasTransitionEffect || m_shown == m_target) {
        return;
    }
    // An increment of 0 means no usable duration, so the target is reached in one step.
    StepTo(m_increment == 0 ? m_target : m_shown + m_increment * Time::Delta());
    if (m_shown == m_target) {
        OnArrived();
    }
}

void GlidingValue::GlideTo(double target) {
    if (target == m_target) {
        return;
    }
    if (!m_hasTransitionEffect) {
        JumpTo(target);
        return;
    }
    m_target = target;
    // Measured from the value shown, so a new target in mid-glide takes the full duration again.
    // From 0 to 100 in 0.5 seconds is 200 a second.
    m_increment = m_transitionDuration > 0 ? (m_target - m_shown) / m_transitionDuration : 0;
}

void GlidingValue::JumpTo(double value) {
    m_target = value;
    m_shown = value;
    DisplayAtOnce(value);
}

void GlidingValue::StepTo(double value) {
    // Limiting the step lands exactly on the target, which the equality tests in `Update` need.
    m_shown = m_shown < m_target ? std::min(value, m_target) : std::max(value, m_target);
    Display(m_shown);
}

} // namespace Vektal
