/*
 * Looks up the drawer in the scene and converts a tab's position between two views by way of
 * screen coordinates.
 */
#include "Blimks/Village/PlacematView/IPlacematPanes.h"

#include "engine/Core/Scenes.h"
#include "engine/Render/Camera.h"

namespace Vektal {

IPlacematPanes* IPlacematPanes::Find() {
    return Scenes::FindComponent<IPlacematPanes>();
}

Vec2 IPlacematPanes::WorldPositionOf(const Node& tab, const Node& flyer) {
    return View::Of(flyer).ScreenToWorld(View::Of(tab).WorldToScreen(tab.Position()));
}

} // namespace Vektal
