/*
 * Adds the background's view-model and the placemat's camera to the given registry together.
 */
#include "Blimks/Village/Collection/CollectionViewModel.h"
#include "Blimks/Village/Collection/PlacematCamera.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCollectionViewModel(Registry& registry) {
    registry.Add<CollectionViewModel, PlacematCamera>();
}

} // namespace Vektal
