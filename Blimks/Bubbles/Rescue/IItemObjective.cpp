#include "Blimks/Bubbles/Rescue/IItemObjective.h"

#include "engine/Core/Scenes.h"

namespace Vektal {

Node* FindObjectiveIcon(std::string_view itemId) {
    const auto* objective = Scenes::FindComponent<IItemObjective>();
    return objective != nullptr ? objective->GetItemTransform(itemId) : nullptr;
}

} // namespace Vektal
