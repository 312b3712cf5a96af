/*
 * Makes LocationGoalHud known to the registry that the caller hands in.
 */
#include "Blimks/VillageFlow/Goals/LocationGoalHud.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterLocationGoalHud(Registry& registry) {
    registry.Add<LocationGoalHud>();
}

} // namespace Vektal
