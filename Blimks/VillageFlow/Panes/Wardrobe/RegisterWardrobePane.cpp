/*
 * Adds the wardrobe's pane, preview and cell types to the registry in one call.
 */
#include "Blimks/VillageFlow/Panes/Wardrobe/WardrobePane.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterWardrobePane(Registry& registry) {
    registry.Add<WardrobePaneView, WardrobePreviewController, WardrobeCostumeController>();
}

} // namespace Vektal
