/*
 * Adds the catalogue assets and the two components that serve downloaded tables, LocationManager
 * and NpcItemPriceABTesting, to the given registry, all in one call.
 */
#include "engine/Core/Registry.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Catalogues/NpcItemPriceABTesting.h"
#include "services/Catalogues/QuestDatabase.h"
#include "services/Catalogues/RewardDatabase.h"

namespace Vektal {

void RegisterCatalogues(Registry& registry) {
    registry.Add<BoosterDatabase, LocationConfigDatabase, LocationManager, NpcItemPriceABTesting, QuestDatabase,
                 RewardDatabase>();
}

} // namespace Vektal
