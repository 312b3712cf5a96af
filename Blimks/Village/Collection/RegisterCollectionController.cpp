#include "Blimks/Village/Collection/CollectionController.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCollectionController(Registry& registry) {
    registry.Add<CollectionController>();
}

} // namespace Vektal
