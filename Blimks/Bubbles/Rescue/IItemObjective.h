#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// The part of the HUD that counts what has been rescued.
class IItemObjective {
public:
    virtual ~IItemObjective() = default;
    /// The icon that it flies to.
    [[nodiscard]] virtual Node* GetItemTransform() const = 0;
};

/// That icon; null in a scene without such a HUD.
Node* FindObjectiveIcon();

} // namespace Vektal
