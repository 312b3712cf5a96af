/*
 * Adds the village's background view and its view-model to the given registry together.
 */
#include "Blimks/Village/Collection/CollectionView.h"
#include "Blimks/Village/Collection/CollectionViewModel.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterVillageCollection(Registry& registry) {
    registry.Add<CollectionView, CollectionViewModel>();
}

} // namespace Vektal
