#pragma once

#include "engine/Render/Screen.h"
#include "engine/UI/Layout/Fitters.h"

namespace Vektal {

class Camera;

/// Keeps its node to the screen's safe area and, when it starts, chooses the axis that its canvas is scaled by.
class CanvasDeviceAdjust : public SafeAreaFitter {
public:
    static void Describe(Fields<CanvasDeviceAdjust>& fields);

    void Start() override { CheckResolution(); }

    /// The height on a screen that exceeds the reference more in width than in height; otherwise the width.
    void CheckResolution();

private:
    Vec2 m_originalRes = Screen::ReferenceSize;
};

/// Narrows a camera's viewport to the board's shape on a screen that is wider, two frames after it starts.
class CameraViewportSizer : public Component {
public:
    static void Describe(Fields<CameraViewportSizer>& fields);

    void Start() override { StartRoutine(AdjustOnceSettled()); }

    void AdjustCameraViewportWidth();

private:
    Routine AdjustOnceSettled();

    Ref<Camera> m_camera;
};

/// Lets the game run at the display's own rate.
class UnlockFrameRate : public Component {
public:
    void Awake() override;
};

/// Stays across scenes, as the place where a platform's low-memory message arrives.
class MemoryManager : public Component {
public:
    static void Describe(Fields<MemoryManager>& fields);

    void Start() override;
    /// There is nothing to give back: idle textures are freed as they are.
    void ReceivedMemoryWarning(const std::string& /*message*/) {}
};

} // namespace Vektal
