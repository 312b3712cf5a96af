/*
 * Adds three popup types and two HUD classes of the village to the registry that the caller passes
 * in, in one call.
 */
#include "Blimks/VillageFlow/Social/CollectionHudFriends.h"
#include "Blimks/VillageFlow/Social/CollectionHudHearts.h"
#include "Blimks/VillageFlow/Social/SocialPopups.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterVillageSocial(Registry& registry) {
    registry.Add<BlimkSettingsPopup, BlimksLeaderboardPopup, BlimksLeaderboardUserInfoPopup, CollectionHudHearts,
                 CollectionHudFriends>();
}

} // namespace Vektal
