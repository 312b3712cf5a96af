#include "Blimks/Village/Hud/CollectionHudHearts.h"
#include "Blimks/Village/Hud/CollectionHudSocial.h"
#include "Blimks/Village/Social/SocialPopups.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterVillageSocial(Registry& registry) {
    registry.Add<BlimkSettingsPopup, BlimksLeaderboardPopup, BlimksLeaderboardUserInfoPopup, CollectionHudHearts,
                 CollectionHudSocial>();
}

} // namespace Vektal
