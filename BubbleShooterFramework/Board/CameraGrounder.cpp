/*
 * Recomputes a node's height from the camera's orthographic size and zoom in each Update, and
 * writes it only when it differs, so changes of either are followed.
 */
#include "BubbleShooterFramework/Board/CameraGrounder.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Camera.h"

namespace Vektal {

void CameraGrounder::Describe(Fields<CameraGrounder>& fields) {
    fields.Add("m_camera", &CameraGrounder::m_camera);
    fields.Add("m_bottomEdge", &CameraGrounder::m_bottomEdge);
}

void CameraGrounder::Update() {
    const Vec2 position = GetNode()->LocalPosition();
    // Half the visible height above the edge: with an edge of -6, a size of 8 and a zoom of 1 the
    // node goes to 2, and 2 - 8 is -6 again.
    if (const float y = m_bottomEdge + m_camera->OrthographicSize() * m_camera->Zoom(); y != position.y) {
        GetNode()->SetLocalPosition({position.x, y});
    }
}

void ViewportAnchor::Describe(Fields<ViewportAnchor>& fields) {
    fields.Add("m_camera", &ViewportAnchor::m_camera);
    fields.Add("m_height", &ViewportAnchor::m_height);
}

void ViewportAnchor::Update() {
    const Vec2 position = GetNode()->LocalPosition();
    // Maps 0 to 1 onto minus to plus half the visible height: 0.75 with a size of 8 and a zoom of
    // 1 gives 0.5 * 8 = 4.
    if (const float y = (2 * m_height - 1) * m_camera->OrthographicSize() * m_camera->Zoom(); y != position.y) {
        GetNode()->SetLocalPosition({position.x, y});
    }
}

} // namespace Vektal
