/*
 * Adds `HeartService` to the registry that the caller passes in.
 */
#include "engine/Core/Registry.h"
#include "engine/Data/Fields.h"
#include "services/Hearts/HeartService.h"

namespace Vektal {

void RegisterHearts(Registry& registry) {
    registry.Add<HeartService>();
}

} // namespace Vektal
