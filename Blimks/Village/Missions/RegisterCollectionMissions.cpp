/*
 * Adds the mission manager and the data asset it reads to the registry.
 */
#include "Blimks/Village/Missions/BlimksCollectionMissionManager.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCollectionMissions(Registry& registry) {
    registry.Add<BlimksCollectionMissionManager, BlimkCollectionMissionDataBase>();
}

} // namespace Vektal
