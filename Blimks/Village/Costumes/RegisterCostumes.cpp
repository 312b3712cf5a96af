/*
 * Adds the costumes' manager and the two assets it reads to the given registry.
 */
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCostumes(Registry& registry) {
    registry.Add<CostumesManager, WardrobeDatabase, CostumesThumbnailDatabase>();
}

} // namespace Vektal
