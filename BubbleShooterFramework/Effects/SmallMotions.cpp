/*
 * Gives nodes small endless or triggered motions. The spin advances by frame time in Update, while
 * the bobbing and the scaling are handed to tweens.
 */
#include "BubbleShooterFramework/Effects/SmallMotions.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Tween/Tweens.h"

namespace Vektal {
namespace {

constexpr float BounceHeight = 0.6f;
constexpr float BounceSeconds = 0.5f;
constexpr float BigScale = 1.5f;
constexpr float ScaleSeconds = 0.33f;

} // namespace

void Misc::Rotate::Describe(Fields<Rotate>& fields) {
    fields.Add("m_rotationAxis", &Rotate::m_rotationAxis);
    fields.Add("m_degreesPerSecond", &Rotate::m_degreesPerSecond);
}

void Misc::Rotate::Update() {
    Node& node = *GetNode();
    const float degrees = m_degreesPerSecond * Time::Delta();
    if (m_rotationAxis == RotationAxis::Z) {
        node.SetLocalRotation(std::fmod(node.LocalRotation() + degrees, FullTurn));
        return;
    }
    // A turn about Y narrows the width and one about X the height, hence the crossed components.
    float& tilt = m_rotationAxis == RotationAxis::Y ? m_tilt.x : m_tilt.y;
    tilt = std::fmod(tilt + degrees, FullTurn);
    // The scale is computed from the rest scale each time, so no error builds up. A tilt of 60
    // degrees halves the side, 90 shows the edge, and 180 gives the full size mirrored.
    node.SetLocalScale(m_restScale * glm::cos(glm::radians(m_tilt)));
}

void BounceArrow::Awake() {
    const float turn = glm::radians(GetNode()->LocalRotation());
    // The node's own up direction: (0, 1) without rotation, (-1, 0) at 90 degrees.
    const Vec2 up{-std::sin(turn), std::cos(turn)};
    Tweens::MoveBy(GetNode(), up * BounceHeight, BounceSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, LoopType::PingPong);
}

void BigSmallScaler::Describe(Fields<BigSmallScaler>& fields) {
    fields.Method("Big", &BigSmallScaler::Big);
    fields.Method("Small", &BigSmallScaler::Small);
}

void BigSmallScaler::Big() {
    ScaleTo(m_originalScale * BigScale);
}

void BigSmallScaler::ScaleTo(Vec2 scale) {
    // Two tweens would fight over the scale, so a Small that interrupts a Big ends it first.
    m_tween.Kill();
    m_tween = Tweens::Scale(GetNode(), scale, ScaleSeconds).SetEase(Ease::OutQuad);
}

} // namespace Vektal
