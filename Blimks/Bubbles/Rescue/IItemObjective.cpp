#include "Blimks/Bubbles/Rescue/IItemObjective.h"

#include "engine/Core/Scenes.h"

namespace Vektal {

Node* FindObjectiveIcon() {
    const auto* objective = Scenes::FindComponent<IItemObjective>();
    return objective != nullptr ? objective->GetItemTransform() : nullptr;
}

} // namespace Vektal
