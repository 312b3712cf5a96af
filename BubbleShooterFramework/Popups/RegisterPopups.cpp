/*
 * Makes the popup components known to the registry that the caller passes in, in three groups: the
 * service with its stacks, the popups built on an animator, and the dialogs made from them
 * together with their controller.
 */
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/LoadingPopup.h"
#include "BubbleShooterFramework/Popups/MultiGenericPopupController.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Popups/PopupManager.h"
#include "BubbleShooterFramework/Popups/TapToClosePopup.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterPopups(Registry& registry) {
    registry.Add<NewPopupService, PopupList, PopupManager>();
    registry.Add<AnimatorPopup, AnimatorPopupIntro, AnimatorPopupOutro, DimPopup, LoadingPopup>();
    registry.Add<ClosePopup, ConfirmPopup, ConfirmCancelPopup, TapToClosePopup, MultiGenericPopupController>();
}

} // namespace Vektal
