#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"

namespace Vektal {
struct Ftue;
}

// Popups with no logic of their own, which an opener can ask for by class.
namespace Vektal {

/// Asks whether the player wants to leave the game.
class ExitPopup : public ConfirmCancelPopup {};

/// A message in a scripted flow.
class FlowPopup : public ClosePopup {};

/// An in-level tutorial in one panel, filled from its record by the popup's `FtueInitializer`.
class FtueOnePanelPopup : public AnimatorPopup {
public:
    /// Keeps the record and, unless it is null, fills the popup from it.
    void InitPopup(const Ftue* ftue);
    [[nodiscard]] const Ftue* Record() const { return m_ftue; }

private:
    const Ftue* m_ftue = nullptr;
};

} // namespace Vektal
