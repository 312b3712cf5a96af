/*
 * Adds the save notice's popup and the component that opens it to a registry.
 */
#include "BubbleShooterFramework/SaveNotice/SaveNoticePopup.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterSaveNotice(Registry& registry) {
    registry.Add<SaveNoticePopup, SaveNotice>();
}

} // namespace Vektal
