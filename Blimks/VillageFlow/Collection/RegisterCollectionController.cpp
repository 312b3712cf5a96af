/*
 * Enters the collection controller and the three flow actions that go with it into the registry,
 * in one call.
 */
#include "Blimks/VillageFlow/Collection/CollectionController.h"
#include "Blimks/VillageFlow/Collection/CollectionFlowActions.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCollectionController(Registry& registry) {
    registry.Add<CollectionController, PopulatePlacematAction, WaitForLoadingScreenAction,
                 ChangeCollectionLocationBackgroundAction>();
}

} // namespace Vektal
