/*
 * Adds the HUD manager, the events button and the HUD's popups to the registry in one call, so
 * that they are known as components.
 */
#include "Blimks/VillageFlow/Hud/AboutPopup.h"
#include "Blimks/VillageFlow/Hud/CollectionHudManager.h"
#include "Blimks/VillageFlow/Hud/EventWallButton.h"
#include "Blimks/VillageFlow/Hud/MissionGoalPopup.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCollectionHud(Registry& registry) {
    registry.Add<CollectionHudManager, EventWallButton, AboutPopup, BlimksComingSoonPopup, AllLevelsCompletedPopup,
                 MissionGoalPopup>();
}

} // namespace Vektal
