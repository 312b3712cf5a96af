/*
 * Adds PlayerDataManager to the registry that the caller hands in.
 */
#include "engine/Core/Registry.h"
#include "engine/Data/Fields.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void RegisterPlayerStore(Registry& registry) {
    registry.Add<PlayerDataManager>();
}

} // namespace Vektal
