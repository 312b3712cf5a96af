/*
 * Registers the village's level flow and its launcher with the registry in one call.
 */
#include "Blimks/LevelFlow/Village/VillageLevelFlow.h"
#include "Blimks/LevelFlow/Village/VillageLevelLauncher.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterVillageLevelFlow(Registry& registry) {
    registry.Add<VillageLevelFlow, VillageLevelLauncher>();
}

} // namespace Vektal
