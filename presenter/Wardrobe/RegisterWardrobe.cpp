/*
 * Adds the wardrobe's components to the registry in one call: the two lists, their cells and the
 * grid's rows.
 */
#include "engine/Core/Registry.h"
#include "presenter/Wardrobe/CostumeCellView.h"
#include "presenter/Wardrobe/EhWardrobeCostume.h"
#include "presenter/Wardrobe/EhWardrobePreview.h"

namespace Vektal {

void RegisterWardrobe(Registry& registry) {
    registry.Add<EhWardrobePreview, WardrobePreviewCellView, EhWardrobeCostume, GridCostumeCellView, CostumeCellView>();
}

} // namespace Vektal
