/*
 * Adds the village's goal, mission, cinematic, berry and tutorial components to the registry in
 * one call. CoinFlowPopup is listed like the others although it adds nothing to its base, because
 * it is a type of its own.
 */
#include "Blimks/Village/Berries/BerryBushes.h"
#include "Blimks/Village/Cinematics/BlimkMapLocations.h"
#include "Blimks/Village/Cinematics/CinematicPopup.h"
#include "Blimks/Village/Goals/LocationPopups.h"
#include "Blimks/Village/Goals/MissionHuds.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterVillageGoals(Registry& registry) {
    registry.Add<CinematicPopup, BlimkMapLocations, MissionGoalHud, MissionCompleteHud, LocationCompletedPopup,
                 NewLocationPopupView, CoinFlowPopup, CollectBlimkBerriesShop, CollectBlimkBerries, ExtraClosePopup,
                 FtueStoreBlimkPopUp, FtuePlaceBlimkPopup, BlimkberryHarvestSequencePopup,
                 FtueBlimkberryHarvestAnimatorPopup, FtueBlimkDecorationRequestFtueAnimatorPopup>();
}

} // namespace Vektal
