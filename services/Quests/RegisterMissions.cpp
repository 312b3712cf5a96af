/*
 * Adds the MissionService component to the registry that is passed in.
 */
#include "engine/Core/Registry.h"
#include "services/Quests/MissionService.h"

namespace Vektal {

void RegisterMissions(Registry& registry) {
    registry.Add<MissionService>();
}

} // namespace Vektal
