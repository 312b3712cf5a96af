/*
 * Hands two placemat types to the registry it is given, and keeps no state itself.
 */
#include "Blimks/Village/Placemat/PlacematNpcViewModelDebug.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterPlacemat(Registry& registry) {
    registry.Add<PlacematViewModel, PlacematNpcViewModelDebug>();
}

} // namespace Vektal
