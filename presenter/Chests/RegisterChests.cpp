/*
 * Makes the chest controllers and the star chest's explaining popup known to the registry.
 */
#include "engine/Core/Registry.h"
#include "presenter/Chests/StarChestController.h"

namespace Vektal {

void RegisterChests(Registry& registry) {
    registry.Add<ChestController, StarChestController, StarChestPopup>();
}

} // namespace Vektal
