#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"

// Popups with no logic of their own, which an opener can ask for by class.
namespace Vektal {

/// Asks whether the player wants to leave the game.
class ExitPopup : public ConfirmCancelPopup {};

/// A message in a scripted flow.
class FlowPopup : public ClosePopup {};

/// A tutorial in one panel.
// TODO(tutorial): InitPopup(Ftue*), which keeps the record and, unless it is null, hands it to the popup's
// FtueInitializer.
class FtueOnePanelPopup : public AnimatorPopup {};

} // namespace Vektal
