/*
 * Adds the locations pane's three component types to the registry it is given.
 */
#include "Blimks/Village/Panes/Locations/LocationsPane.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterLocationsPane(Registry& registry) {
    registry.Add<LocationsPaneView, LocationItemView, LocationFTUEButton>();
}

} // namespace Vektal
