#include "Blimks/Shooter/BlimkBoard.h"
#include "Blimks/Shooter/BlimkTurnActions.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterBlimksShooter(Registry& registry) {
    registry.Add<BlimkBoard, BlimksBubbleShooter>();
    registry.Add<BlimkPreScrollInitialiseAction, BubbleShooterDoBubbleActionsAfterPoppingAll,
                 BubbleShooterDropUnanchoredBubblesAction, BubbleShooterWaitForSpecialBubbleActions,
                 BlimkActivatePrelevelBoostersAction, BlimkActivateStreakBoostersAction>();
}

} // namespace Vektal
