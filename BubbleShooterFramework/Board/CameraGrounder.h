#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Camera;

/// Moves its node, the camera's parent, so that the screen's bottom edge stays at one height: the launcher keeps its
/// place, and a taller screen shows more sky.
class CameraGrounder : public Component {
public:
    static void Describe(Fields<CameraGrounder>& fields);

    void OnEnable() override { Update(); }
    void Update() override;

private:
    Ref<Camera> m_camera;
    float m_bottomEdge = 0;
};

/// Keeps a child of the camera's rig at one height of the screen, whatever its shape.
class ViewportAnchor : public Component {
public:
    static void Describe(Fields<ViewportAnchor>& fields);

    void Update() override;

private:
    Ref<Camera> m_camera;
    /// From 0 at the bottom to 1.
    float m_height = 0.5f;
};

} // namespace Vektal
