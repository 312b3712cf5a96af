#include "Blimks/Bubbles/Rescue/IItemObjective.h"

#include "engine/Core/Scenes.h"

namespace Vektal {

Node* FindObjectiveIcon() {
    // Also the hidden one of a boss level: the captive's arrival there is what empties the boss's life.
    const auto* objective = Scenes::FindComponent<IItemObjective>(/*includeInactive=*/true);
    return objective != nullptr ? objective->GetItemTransform() : nullptr;
}

} // namespace Vektal
