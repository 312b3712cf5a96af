/*
 * Hands the village's catalogue types to the registry in a single call; each type's header is
 * included because the types are named as template arguments.
 */
#include "engine/Core/Registry.h"
#include "model/Village/BasePlacematGrid.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"
#include "model/Village/CinematicDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"

namespace Vektal {

void RegisterVillageCatalogues(Registry& registry) {
    registry.Add<BasePlacematGrid, BlimkDatabase, BlimkThumbnailIconDatabase, CinematicDatabase,
                 CollectionLocationDatabase>();
}

} // namespace Vektal
