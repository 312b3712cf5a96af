#pragma once

#include "engine/Core/Node.h"
#include "engine/Data/Resources.h"

namespace Vektal {

class Camera;

/// How every shake feels: the asset "ScreenShake Constants".
class ScreenShakeConstants : public DataAsset {
public:
    static void Describe(Fields<ScreenShakeConstants>& fields);
    static const ScreenShakeConstants& Instance();

    float decayPerSecond = 1;
    float shakeSpeed = 1;
    /// Degrees.
    float maxRotation = 0;
    float maxOffset = 0;
    /// Above 1, small shakes stay small and large ones stand out.
    float intensityPower = 1;
    /// How far the camera zooms in at full intensity, as a share of its rest zoom.
    float maxScreenPunch = 0;
};

/// Shakes the camera on its node. Requests add up to an intensity of at most 1, which then dies away.
class ScreenShake : public Component {
public:
    static void Describe(Fields<ScreenShake>& fields);

    /// Shakes every camera that has one.
    static void Screenshake(float intensity, float delay = 0);
    /// Leaves them wherever they are.
    static void Stop();
    /// Something else moves the main camera from now on, so its rest position is read anew each frame.
    static void DynamicCameraAdded();
    /// What the camera shows where a shake would leave it at rest. Whatever is placed by the screen's edges goes by
    /// this, so that a shake only moves the picture and never where the board comes to a stop.
    [[nodiscard]] static Rect RestWorldRect(const Camera& camera);

    void Awake() override;
    void LateUpdate() override;

    void AddScreenshake(float intensity);
    [[nodiscard]] float Intensity() const { return m_intensity; }

private:
    float m_shakeScaler = 1;

    Ref<Camera> m_camera;
    Vec2 m_initialPos{0};
    float m_initialRotation = 0;
    float m_initialZoom = 1;
    bool m_initialPositionChanging = false;
    bool m_shaking = false;
    float m_intensity = 0;
    /// How long this shake has lasted. The noise follows it rather than the time since the game started, so that a
    /// level shakes the same way whatever was played before it: where the camera stands when a shot is aimed counts.
    float m_noiseTime = 0;
};

} // namespace Vektal
