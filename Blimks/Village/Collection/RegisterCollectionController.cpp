/*
 * Adds the scene's controller, the camera that follows the scroll view and the flow's actions to
 * the given registry in a single call.
 */
#include "Blimks/Village/Collection/CollectionController.h"
#include "Blimks/Village/Collection/CollectionFlowActions.h"
#include "Blimks/Village/Collection/PlacematCamera.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCollectionController(Registry& registry) {
    registry.Add<CollectionController, PlacematCamera, PopulatePlacematAction, WaitForLoadingScreenAction,
                 ChangeCollectionLocationBackgroundAction>();
}

} // namespace Vektal
