/*
 * Adds the placemat's view components and the placing sequence to the engine's registry in a
 * single call.
 */
#include "Blimks/Village/PlacematView/PlaceNpcToPlacematSequence.h"
#include "Blimks/Village/PlacematView/PlacematNpcView.h"
#include "Blimks/Village/PlacematView/PlacematView.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterPlacematView(Registry& registry) {
    registry.Add<PlacematView, PlacematNpcView, PlaceNpcToPlacematSequence>();
}

} // namespace Vektal
