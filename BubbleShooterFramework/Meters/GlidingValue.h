#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// The base of the displays that glide to a new value at a steady rate, taking the same time for any distance.
class GlidingValue : public Component {
public:
    static void Describe(Fields<GlidingValue>& fields);

    void Update() override;

    [[nodiscard]] bool HasTransitionEffect() const { return m_hasTransitionEffect; }
    void SetHasTransitionEffect(bool glides) { m_hasTransitionEffect = glides; }
    [[nodiscard]] float TransitionDuration() const { return m_transitionDuration; }
    void SetTransitionDuration(float seconds) { m_transitionDuration = seconds; }
    /// How far the glide has come.
    [[nodiscard]] float PseudoAmount() const { return static_cast<float>(m_shown); }

protected:
    [[nodiscard]] double Target() const { return m_target; }
    void GlideTo(double target);
    void JumpTo(double value);
    /// Shows `value`, or the target if that would be passed.
    void StepTo(double value);

    /// A value on the way, the last one included.
    virtual void Display(double value) = 0;
    /// A value that was not glided to.
    virtual void DisplayAtOnce(double value) { Display(value); }
    virtual void OnArrived() {}

private:
    // Doubles, so that every whole score is exact.
    double m_target = 0;
    double m_shown = 0;
    double m_increment = 0;
    bool m_hasTransitionEffect = true;
    float m_transitionDuration = 0.5f;
};

} // namespace Vektal
