/*
 * Adds GameConstants to the registry that the caller hands in.
 */
#include "engine/Core/Registry.h"
#include "services/Constants/GameConstants.h"

namespace Vektal {

void RegisterConstants(Registry& registry) {
    registry.Add<GameConstants>();
}

} // namespace Vektal
