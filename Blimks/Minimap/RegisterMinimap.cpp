/*
 * Makes the minimap's components, popups and graph actions known to the registry, and gives
 * `MinimapRun` its way to the event manager.
 */
#include "Blimks/Minimap/BlimksMinimapEventHUD.h"
#include "Blimks/Minimap/MinimapEventData.h"
#include "Blimks/Minimap/MinimapEventManager.h"
#include "Blimks/Minimap/MinimapEventPopups.h"
#include "Blimks/Minimap/MinimapLevelPopups.h"
#include "Blimks/Minimap/MinimapMap.h"
#include "Blimks/Minimap/PopMinimapRewardIfCompletedAction.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterMinimap(Registry& registry) {
    // A function is handed over, not a pointer: the manager is looked up when the function runs,
    // so none has to exist yet at registration, and the answer may be null.
    MinimapRun::TellWhereItIs([]() -> MinimapRun* { return MinimapEventManager::Instance(); });
    registry
        .Add<MinimapEventDatabase, MinimapEventManager, BlimkMinimapLosePopup, MinimapLoseProgressWarningPopup,
             MinimapPrefabButton, MinimapPrefab, MinimapViewModel, BlimksMinimapEventHUD,
             PopMinimapRewardIfCompletedAction, BlimksMinimapEventCompletedPopup, BlimksMinimapEventFTUEPopup,
             BlimksMinimapEventTimeRunningOutPopup, InitializeMinimapEventHUDAction, CheckStateMinimapEventHUDAction>();
}

} // namespace Vektal
