/*
 * Adds the village HUD's manager, its widgets and its popups to the registry it is handed, in one
 * call. It keeps no state; the template list alone settles what is registered.
 */
#include "Blimks/Village/Hud/AboutPopup.h"
#include "Blimks/Village/Hud/CollectionHudManager.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Hud/MissionGoalPopup.h"
#include "Blimks/Village/Hud/NewBoosterUnlockedPopup.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCollectionHud(Registry& registry) {
    registry.Add<CollectionHudManager, CollectionHudHider, CollectionShopButton, EventWallButton, CoinCountHud,
                 PlayButtonHud, AboutPopup, BlimksComingSoonPopup, AllLevelsCompletedPopup, NewBoosterUnlockedPopup,
                 MissionGoalPopup>();
}

} // namespace Vektal
