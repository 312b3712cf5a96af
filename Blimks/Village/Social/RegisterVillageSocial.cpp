/*
 * Adds five component types to the given registry in one call: the settings and leaderboard
 * popups, and the hearts and friends displays.
 */
#include "Blimks/Village/Social/CollectionHudFriends.h"
#include "Blimks/Village/Social/CollectionHudHearts.h"
#include "Blimks/Village/Social/SocialPopups.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterVillageSocial(Registry& registry) {
    registry.Add<BlimkSettingsPopup, BlimksLeaderboardPopup, BlimksLeaderboardUserInfoPopup, CollectionHudHearts,
                 CollectionHudFriends>();
}

} // namespace Vektal
