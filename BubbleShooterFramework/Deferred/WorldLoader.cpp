/*
 * Loads and unloads world sections by comparing their boxes with the camera's view. WorldLoader
 * collects the sections below it once, on waking, and then in each frame switches those whose
 * state no longer fits.
 */
#include "BubbleShooterFramework/Deferred/WorldLoader.h"

#include "BubbleShooterFramework/Deferred/PrefabLoaders.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Camera.h"

namespace Vektal {

void WorldPlacement::Describe(Fields<WorldPlacement>& fields) {
    fields.Add("m_bounds", &WorldPlacement::m_bounds);
    fields.Add("m_initialPosition", &WorldPlacement::m_initialPosition);
    fields.Add("resourcePath", &WorldPlacement::m_resourcePath);
}

Rect WorldPlacement::Bounds() const {
    // A node moved from x 0 to x 10 shifts a box from 2..6 to 12..16.
    const Vec2 moved = GetNode()->Position() - m_initialPosition;
    return {m_bounds.min + moved, m_bounds.max + moved};
}

void WorldPlacement::Load() {
    m_instance = InstantiateAtOrigin(m_resourcePath, GetNode());
}

void WorldPlacement::Unload() {
    // The reference is emptied first, so IsLoaded is false as soon as this returns.
    Destroy(std::exchange(m_instance, nullptr).Get());
}

void WorldLoader::Describe(Fields<WorldLoader>& fields) {
    fields.Add("m_camera", &WorldLoader::m_camera);
}

void WorldLoader::Awake() {
    const auto placements = GetNode()->GetComponentsInChildren<WorldPlacement>();
    m_worldPlacements.assign(placements.begin(), placements.end());
    m_view = m_camera->WorldRect();
}

void WorldLoader::LateUpdate() {
    for (WorldPlacement* placement : m_worldPlacements) {
        // A section destroyed since Awake is null here. Equal flags mean that it is visible and
        // loaded, or neither.
        if (placement == nullptr || IsOnScreen(placement->Bounds()) == placement->IsLoaded()) {
            continue;
        }
        if (placement->IsLoaded()) {
            placement->Unload();
        } else {
            placement->Load();
        }
    }
}

} // namespace Vektal
