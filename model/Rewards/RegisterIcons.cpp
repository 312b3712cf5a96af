/*
 * Adds `IconDatabase` to the registry that the caller passes in.
 */
#include "engine/Core/Registry.h"
#include "model/Rewards/IconDatabase.h"

namespace Vektal {

void RegisterIcons(Registry& registry) {
    registry.Add<IconDatabase>();
}

} // namespace Vektal
