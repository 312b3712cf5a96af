/*
 * Enters the controller of the friend's village into the given registry.
 */
#include "Blimks/VillageFlow/Friend/CollectionFriendController.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterVillageFriend(Registry& registry) {
    registry.Add<CollectionFriendController>();
}

} // namespace Vektal
