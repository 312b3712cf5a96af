/*
 * Registers the lose, level-info, second-chance and tally popups and the booster HUD with the
 * registry in one call.
 */
#include "Blimks/PlayPopups/Village/LevelInfoBoosterHud.h"
#include "Blimks/PlayPopups/Village/VillageLevelPopups.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterVillagePlayPopups(Registry& registry) {
    registry.Add<LevelInfoBoosterHud, VillageLevelPopup, BlimkLevelInfoPopup, BlimksLosePopup, BlimkSecondChancePopup,
                 MissionTallyPopup>();
}

} // namespace Vektal
