/*
 * Chooses between two stored values by the shape of the screen and applies the choice to a node or
 * its camera. ValueForScreen makes the choice for the whole family, while each class supplies its
 * field names and a RefreshUi that writes to its own target.
 */
#include "BubbleShooterFramework/Device/ByModel.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"

namespace Vektal {

bool ByModelUtility::IsDeviceNeedsAdjustment() {
    constexpr float TallRatio = 1.8f;
    // A screen of 1080 by 1920 gives 1.78 and counts as ordinary; 1080 by 2340 gives 2.17 and
    // counts as tall.
    return Screen::Size().y / Screen::Size().x >= TallRatio;
}

void AnchorByModel::Describe(Fields<AnchorByModel>& fields) {
    fields.Add("m_originalAnchorPosition", &AnchorByModel::m_original);
    fields.Add("m_newAnchorPosition", &AnchorByModel::m_new);
}

void PositionByModel::Describe(Fields<PositionByModel>& fields) {
    fields.Add("m_originalLocalPosition", &PositionByModel::m_original);
    fields.Add("m_newLocalPosition", &PositionByModel::m_new);
}

void ScaleByModel::Describe(Fields<ScaleByModel>& fields) {
    fields.Add("m_originalLocalScale", &ScaleByModel::m_original);
    fields.Add("m_newLocalScale", &ScaleByModel::m_new);
}

void SizeByModel::Describe(Fields<SizeByModel>& fields) {
    fields.Add("m_originalSizeDelta", &SizeByModel::m_original);
    fields.Add("m_newSizeDelta", &SizeByModel::m_new);
}

void CameraSizeByModel::Describe(Fields<CameraSizeByModel>& fields) {
    fields.Add("m_originalSize", &CameraSizeByModel::m_original);
    fields.Add("m_newSize", &CameraSizeByModel::m_new);
}

void CameraSizeByModel::RefreshUi() {
    if (auto* camera = GetComponent<Camera>()) {
        camera->SetOrthographicSize(ValueForScreen());
    }
}

void CameraSizeByModel::TakeCurrentEditorValues() {
    if (const auto* camera = GetComponent<Camera>()) {
        // ValueForScreen returns a reference, so this overwrites the stored value for the current
        // kind of screen and leaves the other one alone.
        ValueForScreen() = camera->OrthographicSize();
    }
}

void CameraViewportByModel::Describe(Fields<CameraViewportByModel>& fields) {
    fields.Add("m_originalViewPort", &CameraViewportByModel::m_original);
    fields.Add("m_newViewPort", &CameraViewportByModel::m_new);
    fields.Add("m_defaultRect", &CameraViewportByModel::m_defaultRect);
}

void CameraViewportByModel::RefreshUi() {
    auto* camera = GetComponent<Camera>();
    // With all fields at their defaults, m_original equals m_defaultRect, so an ordinary screen
    // leaves the camera untouched. A tall screen takes m_new without such a test.
    if (camera != nullptr && (GetDeviceNeedsAdjustment() || m_original != m_defaultRect)) {
        camera->SetViewport(ValueForScreen());
    }
}

} // namespace Vektal
