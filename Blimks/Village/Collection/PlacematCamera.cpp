#include "Blimks/Village/Collection/PlacematCamera.h"

#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "engine/Data/Fields.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Scrolling/ScrollView.h"

namespace Vektal {

void PlacematCamera::Describe(Fields<PlacematCamera>& fields) {
    fields.Add("m_scrollView", &PlacematCamera::m_scrollView);
    fields.Add("m_camera", &PlacematCamera::m_camera);
    fields.Add("m_range", &PlacematCamera::m_range);
    fields.Add("m_centre", &PlacematCamera::m_centre);
}

void PlacematCamera::Start() {
    if (m_scrollView) {
        m_scrollView->SetHorizontalPosition(0.5f);
    }
    LateUpdate();
}

void PlacematCamera::LateUpdate() {
    if (m_scrollView && m_camera) {
        m_camera->SetPosition(m_centre + Vec2((m_scrollView->HorizontalPosition() - 0.5f) * m_range, 0));
    }
}

void PlacematCamera::TurnToDecorations(PlacematViewModel& placemat, float seconds) const {
    if (!m_scrollView) {
        placemat.OpenOnDecorations();
        return;
    }
    // The placemat finds where the village opens by turning it there; the camera follows only after the frame's
    // updates, so putting the view back at once shows nothing of it, and the turn goes there smoothly.
    const float from = m_scrollView->HorizontalPosition();
    placemat.OpenOnDecorations();
    const float to = m_scrollView->HorizontalPosition();
    m_scrollView->SetHorizontalPosition(from);
    Tweens::To(m_scrollView.Get(), &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition, to, seconds);
}

} // namespace Vektal
