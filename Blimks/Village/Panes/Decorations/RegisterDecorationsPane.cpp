/*
 * Adds the pane, its detail card, its location block and the unlock announcement to the registry
 * passed in; one call covers all four, and nothing is kept afterwards.
 */
#include "Blimks/Village/Panes/Decorations/DecorationDetailView.h"
#include "Blimks/Village/Panes/Decorations/DecorationItemsLocationGroupView.h"
#include "Blimks/Village/Panes/Decorations/DecorationUnlockedPopup.h"
#include "Blimks/Village/Panes/Decorations/DecorationsPaneView.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterDecorationsPane(Registry& registry) {
    registry.Add<DecorationsPaneView>();
    registry.Add<DecorationDetailView>();
    registry.Add<DecorationItemsLocationGroupView>();
    registry.Add<DecorationUnlockedPopup>();
}

} // namespace Vektal
