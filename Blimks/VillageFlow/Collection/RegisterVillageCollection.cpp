/*
 * Enters CollectionView into the registry that the caller passes in.
 */
#include "Blimks/VillageFlow/Collection/CollectionView.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterVillageCollection(Registry& registry) {
    registry.Add<CollectionView>();
}

} // namespace Vektal
