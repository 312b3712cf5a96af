/*
 * Makes the title scene's manager and the steps of its flow graph known to the registry in a
 * single call.
 */
#include "engine/Core/Registry.h"
#include "presenter/Title/TitleScreenManager.h"
#include "presenter/Title/TitleUnits.h"

namespace Vektal {

void RegisterHubTitle(Registry& registry) {
    registry.Add<TitleScreenManager, WaitForTitleAction, CheckFirstTimeAction, InitializeAnalyticsAction,
                 SendSignalAction, ShowAgeGateAction, ShowConsentAction, InitSessionEvent, Trigger>();
}

} // namespace Vektal
