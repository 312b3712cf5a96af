/*
 * Registers the character detail view component with the engine's registry.
 */
#include "Blimks/Village/Panes/Characters/BlimkDetailView.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCharactersPane(Registry& registry) {
    registry.Add<BlimkDetailView>();
}

} // namespace Vektal
