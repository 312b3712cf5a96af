#pragma once

#include "Blimks/LevelFlow/BlimksActualGame.h"

namespace Vektal {

/// One stretch of a level's popups. It sits on the level controller's node, and lives as long.
class LevelFlowStep : public Component {
protected:
    [[nodiscard]] BlimksActualGame& Controller() const { return *GetComponent<BlimksActualGame>(); }

    /// For a popup's button, which may outlive the level.
    template <class Owner, class Method>
    [[nodiscard]] static std::function<void()> Calling(Owner* owner, Method method) {
        return WhileAlive(owner, [owner, method] { (owner->*method)(); });
    }
};

} // namespace Vektal
