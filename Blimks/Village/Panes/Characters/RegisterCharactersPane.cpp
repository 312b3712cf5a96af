#include "Blimks/Village/Panes/Characters/BlimkDetailView.h"
#include "Blimks/Village/Panes/Characters/BlimksPaneView.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCharactersPane(Registry& registry) {
    registry.Add<BlimksPaneView, BlimkDetailView>();
}

} // namespace Vektal
