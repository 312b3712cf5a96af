/*
 * Adapts canvas scaling, camera viewport and frame rate to the device, and keeps a node alive to
 * receive memory messages. Each component acts by itself when it wakes or starts.
 */
#include "BubbleShooterFramework/Device/ScreenFitters.h"

#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"
#include "engine/System/Application.h"

namespace Vektal {
namespace {

constexpr float BoardAspect = 0.5733333f;
constexpr int UnlockedFrameRate = 300;

} // namespace

void CanvasDeviceAdjust::Describe(Fields<CanvasDeviceAdjust>& fields) {
    fields.Add("originalRes", &CanvasDeviceAdjust::m_originalRes);
}

void CanvasDeviceAdjust::CheckResolution() {
    const Vec2 ratio = Screen::Size() / m_originalRes;
    // Ratios up to 1 count as 0, so a screen smaller than the reference in both directions gets 0,
    // the width. Ratios of 1.5 and 1.2 give 1, the height.
    const auto excess = [](float share) { return share > 1 ? share : 0; };
    if (auto* canvas = GetComponentInParent<Canvas>()) {
        canvas->SetMatchWidthOrHeight(excess(ratio.x) > excess(ratio.y) ? 1 : 0);
    }
}

void CameraViewportSizer::Describe(Fields<CameraViewportSizer>& fields) {
    fields.Add("m_camera", &CameraViewportSizer::m_camera);
}

Routine CameraViewportSizer::AdjustOnceSettled() {
    co_await NextFrame();
    co_await NextFrame();
    AdjustCameraViewportWidth();
}

void CameraViewportSizer::AdjustCameraViewportWidth() {
    if (!m_camera) {
        return;
    }
    // A screen of 1536 by 2048 gives about 0.764, so the viewport runs from 0.118 to 0.882. At
    // 1080 by 2340 the result of 1.24 is clamped to 1, the full width.
    const float width = Clamp01(BoardAspect * Screen::Size().y / Screen::Size().x);
    Rect viewport = m_camera->Viewport();
    viewport.min.x = (1 - width) / 2;
    viewport.max.x = viewport.min.x + width;
    m_camera->SetViewport(viewport);
}

void UnlockFrameRate::Awake() {
    Application::SetTargetFrameRate(UnlockedFrameRate);
}

void MemoryManager::Describe(Fields<MemoryManager>& fields) {
    // Registered as a method so that the message can find its handler by name.
    fields.Method("ReceivedMemoryWarning", &MemoryManager::ReceivedMemoryWarning);
}

void MemoryManager::Start() {
    Scenes::KeepAcrossScenes(GetNode());
}

} // namespace Vektal
