/*
 * Hands eight component types behind the level popups, from the info and mission result
 * controllers to the small widgets, to the caller's registry in one go; it keeps no state of its
 * own.
 */
#include "engine/Core/Registry.h"
#include "presenter/LevelPopups/BoosterQuantityController.h"
#include "presenter/LevelPopups/GenericInfoPopupController.h"
#include "presenter/LevelPopups/LevelInfoPopup.h"
#include "presenter/LevelPopups/MissionResultPopups.h"
#include "presenter/LevelPopups/PopupWidgets.h"

namespace Vektal {

void RegisterLevelPopupViews(Registry& registry) {
    registry.Add<LevelInfoPopup>();
    registry.Add<MissionInfoController>();
    registry.Add<MissionLoseController>();
    registry.Add<MissionRetryController>();
    registry.Add<BoosterQuantityController>();
    registry.Add<GenericInfoPopupController>();
    registry.Add<CountUp>();
    registry.Add<PauseSwitches>();
}

} // namespace Vektal
