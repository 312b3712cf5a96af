#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/Node.h"
#include "engine/Tween/Tween.h"

namespace Vektal {

namespace Misc {

/// Spins its node. The world is flat, so a turn about `X` or `Y` shows as a coin's does: the node narrows and flips.
/// Data names it "MiscRotate".
class Rotate : public Component {
public:
    enum class RotationAxis { Z, Y, X };
    friend DESCRIBE_ENUM(RotationAxis, Z, Y, X);

    static void Describe(Fields<Rotate>& fields);

    Rotate() = default;

    void Awake() override { m_restScale = GetNode()->LocalScale(); }
    void Update() override;

    [[nodiscard]] RotationAxis Axis() const { return m_rotationAxis; }
    void SetAxis(RotationAxis axis) { m_rotationAxis = axis; }
    [[nodiscard]] float DegreesPerSecond() const { return m_degreesPerSecond; }
    void SetDegreesPerSecond(float degrees) { m_degreesPerSecond = degrees; }

protected:
    static constexpr float FullTurn = 360;
    static constexpr float SlowDegreesPerSecond = 100;

    explicit Rotate(RotationAxis axis) : m_rotationAxis(axis), m_degreesPerSecond(SlowDegreesPerSecond) {}

private:
    RotationAxis m_rotationAxis = RotationAxis::Z;
    float m_degreesPerSecond = FullTurn;
    Vec2 m_restScale{1};
    /// Degrees turned about the axes that narrow the width and the height.
    Vec2 m_tilt{0};
};

} // namespace Misc

/// Spins slowly about the upright axis.
class Rotate : public Misc::Rotate {
public:
    Rotate() : Misc::Rotate(RotationAxis::Y) {}
};

/// Spins slowly in the plane of the screen.
class Rotate2 : public Misc::Rotate {
public:
    Rotate2() : Misc::Rotate(RotationAxis::Z) {}
};

/// Bobs its node along its own upward direction, for ever.
class BounceArrow : public Component {
public:
    void Awake() override;
};

/// Swells its node on `Big` and lets it back on `Small`, such as while it is held.
class BigSmallScaler : public Component {
public:
    static void Describe(Fields<BigSmallScaler>& fields);

    void Awake() override { m_originalScale = GetNode()->LocalScale(); }

    [[nodiscard]] Vec2 OriginalScale() const { return m_originalScale; }
    void Big();
    void Small() { ScaleTo(m_originalScale); }

private:
    void ScaleTo(Vec2 scale);

    Vec2 m_originalScale{1};
    Tween m_tween;
};

} // namespace Vektal
