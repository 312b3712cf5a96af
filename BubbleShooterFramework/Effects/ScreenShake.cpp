/*
 * Shakes cameras by laying noise over a remembered rest pose. Each component enters itself in a
 * shared list on Awake, and the static Screenshake passes a request to every live entry, at once
 * or after a delay. AddScreenshake records the rest pose when a shake begins, and LateUpdate lets
 * the intensity decay and sets position, rotation and zoom from that pose. RestWorldRect works out
 * the view from the same pose, so callers get a steady rectangle during a shake.
 */
#include "BubbleShooterFramework/Effects/ScreenShake.h"

#include "engine/Core/PerRun.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Camera.h"

#include <glm/gtc/noise.hpp>

namespace Vektal {

namespace {

PerRun<std::vector<Ref<ScreenShake>>> s_instances;

const std::vector<Ref<ScreenShake>>& LiveInstances() {
    // Shakers whose reference has become empty are dropped here, on use, so the loops over this
    // list can dereference every entry.
    std::erase_if(*s_instances, [](const Ref<ScreenShake>& shaker) { return !shaker; });
    return *s_instances;
}

/// From -1 to 1. Each channel runs between the lattice lines, on which the noise is zero.
float Noise(float channel, float time) {
    return glm::perlin(Vec2(channel + 0.5f, time));
}

} // namespace

void ScreenShakeConstants::Describe(Fields<ScreenShakeConstants>& fields) {
    fields.Add("decayPerSecond", &ScreenShakeConstants::decayPerSecond);
    fields.Add("shakeSpeed", &ScreenShakeConstants::shakeSpeed);
    fields.Add("maxRotation", &ScreenShakeConstants::maxRotation);
    fields.Add("maxOffset", &ScreenShakeConstants::maxOffset);
    fields.Add("intensityPower", &ScreenShakeConstants::intensityPower);
    fields.Add("maxScreenPunch", &ScreenShakeConstants::maxScreenPunch);
}

const ScreenShakeConstants& ScreenShakeConstants::Instance() {
    return *Resources::Load<ScreenShakeConstants>("ScreenShake Constants");
}

void ScreenShake::Describe(Fields<ScreenShake>& fields) {
    fields.Add("_shakeScaler", &ScreenShake::m_shakeScaler);
}

void ScreenShake::Screenshake(float intensity, float delay) {
    if (intensity == 0) {
        return;
    }
    for (ScreenShake* shaker : LiveInstances()) {
        if (delay <= 0) {
            shaker->AddScreenshake(intensity);
        } else {
            shaker->CallAfter(delay, [=] { shaker->AddScreenshake(intensity); });
        }
    }
}

void ScreenShake::Stop() {
    for (ScreenShake* shaker : LiveInstances()) {
        shaker->m_shaking = false;
        shaker->m_intensity = 0;
    }
}

void ScreenShake::DynamicCameraAdded() {
    if (auto* shaker = Camera::Main() != nullptr ? Camera::Main()->GetComponent<ScreenShake>() : nullptr) {
        // Nothing here lowers this flag again, so it holds for as long as the component lives.
        shaker->m_initialPositionChanging = true;
    }
}

Rect ScreenShake::RestWorldRect(const Camera& camera) {
    const auto* shaker = camera.GetComponent<ScreenShake>();
    // Outside a shake the camera is at rest already, and the stored pose may be out of date.
    if (shaker == nullptr || !shaker->m_shaking) {
        return camera.WorldRect();
    }
    const Node& node = *camera.GetNode();
    const Node* parent = node.Parent();
    const Vec2 position = parent != nullptr ? parent->LocalToWorld(shaker->m_initialPos) : shaker->m_initialPos;
    // World rotation less local rotation leaves what the parents add. With 30 in the world, 10 of
    // it local and a rest of 0, the camera rests at 20 degrees.
    const float degrees = node.Rotation() - node.LocalRotation() + shaker->m_initialRotation;
    const View view = camera.ViewFrom(position, degrees, shaker->m_initialZoom);
    return view.worldToScreen.Inverse().Bounds(view.pixelRect);
}

void ScreenShake::Awake() {
    s_instances->emplace_back(this);
    m_camera = GetComponent<Camera>();
}

void ScreenShake::AddScreenshake(float intensity) {
    m_intensity += intensity;
    // Only the request that starts a shake records the pose. One that comes during a shake would
    // take the displaced camera for its rest, and the view would drift.
    if (!std::exchange(m_shaking, true)) {
        m_initialPos = GetNode()->LocalPosition();
        m_initialRotation = GetNode()->LocalRotation();
        m_initialZoom = m_camera->Zoom();
        m_noiseTime = 0;
    }
}

void ScreenShake::LateUpdate() {
    // In a frame without elapsed time the camera holds its shaken pose.
    if (!m_shaking || Time::Delta() == 0) {
        return;
    }
    if (m_initialPositionChanging) {
        // This counts on the other mover having placed the camera already in this frame; otherwise
        // the last shake offset would be read as part of the rest position.
        m_initialPos = GetNode()->LocalPosition();
    }
    const ScreenShakeConstants& constants = ScreenShakeConstants::Instance();
    // Requests are capped here and not when they are added: 0.5 and 0.8 make 1.3, which comes down
    // to 1 in the next update.
    m_intensity = Clamp01(m_intensity - constants.decayPerSecond * Time::Delta());
    // The frame in which the intensity reaches 0 still runs to the end. With a positive power the
    // strength is then 0 too, so the lines below put the camera back exactly at rest; returning
    // here would leave it displaced.
    m_shaking = m_intensity > 0;

    m_noiseTime += Time::Delta();
    const float time = m_noiseTime * constants.shakeSpeed;
    // With a power of 2, an intensity of 0.5 shakes at a quarter of full strength. The zoom below
    // uses the plain intensity instead.
    const float strength = std::pow(m_intensity, constants.intensityPower) * m_shakeScaler;
    m_camera->SetZoom(m_initialZoom * (1 + m_intensity * constants.maxScreenPunch));
    GetNode()->SetLocalPosition(m_initialPos + Vec2(Noise(0, time), Noise(1, time)) * strength * constants.maxOffset);
    GetNode()->SetLocalRotation(m_initialRotation + Noise(2, time) * strength * constants.maxRotation);
}

} // namespace Vektal
