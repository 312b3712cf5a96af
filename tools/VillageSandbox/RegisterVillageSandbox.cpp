/*
 * Adds the village sandbox type to the registry it is given.
 */
#include "engine/Core/Registry.h"
#include "tools/VillageSandbox/VillageSandbox.h"

namespace Vektal {

void RegisterVillageSandbox(Registry& registry) {
    registry.Add<VillageSandbox>();
}

} // namespace Vektal
