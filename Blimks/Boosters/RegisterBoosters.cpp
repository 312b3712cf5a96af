/*
 * Hands four booster types, among them the marker component without behaviour, to the caller's
 * registry in one call.
 */
#include "Blimks/Boosters/BoosterButton.h"
#include "Blimks/Boosters/BoosterPresentation.h"
#include "Blimks/Boosters/UsePrelevelBoosterInventoryAction.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterBoosters(Registry& registry) {
    registry.Add<BoosterPresentation, BoosterButton, UsePrelevelBoosterInventoryAction, SpendBoosterOnFirstAction>();
}

} // namespace Vektal
