#pragma once

#include "engine/Data/Prefab.h"

namespace Vektal {

class Camera;

/// A section of the world, whose prefab exists only while a `WorldLoader` above it sees its box.
class WorldPlacement : public Component {
public:
    static void Describe(Fields<WorldPlacement>& fields);

    /// Its box, moved along with its node.
    [[nodiscard]] Rect Bounds() const;
    [[nodiscard]] bool IsLoaded() const { return m_instance != nullptr; }
    void Load();
    void Unload();

private:
    /// In the world, with the node at `m_initialPosition`.
    Rect m_bounds;
    Vec2 m_initialPosition{0};
    Prefab m_resourcePath;
    Ref<Node> m_instance;
};

/// Loads the sections below it as they move into view, and frees them as they leave. The camera is taken to stand
/// still. Their textures go when the renderer finds them idle.
class WorldLoader : public Component {
public:
    static void Describe(Fields<WorldLoader>& fields);

    void Awake() override;
    void LateUpdate() override;

    [[nodiscard]] bool IsOnScreen(const Rect& bounds) const { return m_view.Overlaps(bounds); }

private:
    Ref<Camera> m_camera;
    std::vector<Ref<WorldPlacement>> m_worldPlacements;
    Rect m_view;
};

} // namespace Vektal
