/*
 * Adds the village panes' types to the registry passed in; another type that the panes need
 * registered gets its own line here.
 */
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/Village/Panes/DecorationsPanePages.h"
#include "Blimks/Village/Panes/NpcItemView.h"
#include "Blimks/Village/Panes/PaneScroller.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterVillagePanes(Registry& registry) {
    registry.Add<CollectionPanesController>();
    registry.Add<NpcItemView>();
    registry.Add<PaneScroller>();
    registry.Add<DecorationHeaderUIElement>();
}

} // namespace Vektal
