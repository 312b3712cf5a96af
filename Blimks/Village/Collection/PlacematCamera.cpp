#include "Blimks/Village/Collection/PlacematCamera.h"

#include "engine/Data/Fields.h"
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

} // namespace Vektal
