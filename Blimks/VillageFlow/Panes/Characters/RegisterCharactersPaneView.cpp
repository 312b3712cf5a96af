/*
 * Adds the characters pane's view type to the registry passed in.
 */
#include "Blimks/VillageFlow/Panes/Characters/BlimksPaneView.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCharactersPaneView(Registry& registry) {
    registry.Add<BlimksPaneView>();
}

} // namespace Vektal
