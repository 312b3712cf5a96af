/*
 * Adds the component that answers message buttons to the registry.
 */
#include "Blimks/VillageFlow/Messages/VillageDeeplinks.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterVillageMessages(Registry& registry) {
    registry.Add<VillageDeeplinks>();
}

} // namespace Vektal
