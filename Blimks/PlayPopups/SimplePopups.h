#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"

#include <memory>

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
class FtueOnePanelPopup : public AnimatorPopup, public IPopupSample {
public:
    /// Keeps the record and, unless it is null, fills the popup from it.
    void InitPopup(const Ftue* ftue);
    [[nodiscard]] const Ftue* Record() const { return m_ftue; }

    /// Fills the popup from the first record of the built-in table that opens it, as a level would.
    void FillWithSampleData() override;

private:
    const Ftue* m_ftue = nullptr;
    std::shared_ptr<const Ftue> m_sample;
};

} // namespace Vektal
