/*
 * Registers the shooter, its landing feedback and its turn actions in one call, which a new action
 * or feedback of this folder has to join to be registered with them.
 */
#include "Blimks/Shooter/BlimkTurnActions.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "Blimks/Shooter/PlayFeedbackOnBubbleLanded.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterBlimksShooter(Registry& registry) {
    registry.Add<BlimksBubbleShooter, PlayFeedbackOnBubbleLanded, ScreenShakeFeedback>();
    registry.Add<BlimkPreScrollInitialiseAction, BubbleShooterDoBubbleActionsAfterPoppingAll,
                 BubbleShooterDropUnanchoredBubblesAction, BubbleShooterWaitForSpecialBubbleActions,
                 BlimkActivatePrelevelBoostersAction, BlimkActivateStreakBoostersAction>();
}

} // namespace Vektal
