/*
 * Adds the save service to the registry that the caller passes.
 */
#include "engine/Core/Registry.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void RegisterSaves(Registry& registry) {
    registry.Add<BlimksSaveService>();
}

} // namespace Vektal
