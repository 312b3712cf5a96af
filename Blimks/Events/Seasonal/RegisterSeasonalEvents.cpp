/*
 * Adds SeasonalLevelCount::Start to LevelCount and registers the seasonal event's manager, HUD,
 * popups and village flow actions.
 */
#include "Blimks/Events/Seasonal/SeasonalEventHUD.h"
#include "Blimks/Events/Seasonal/SeasonalEventManager.h"
#include "Blimks/Events/Seasonal/SeasonalEventPopups.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterSeasonalEvents(Registry& registry) {
    LevelCount::Add(SeasonalLevelCount::Start);
    registry.Add<SeasonalEventManager, SeasonalEventHUD, SeasonalEventFTUEPopup, SeasonalEventPopup,
                 SeasonalEventPayToWinPopup, SeasonalEventFailedPopup, SeasonalEventCompletedPopup,
                 SeasonalEventVictoryFlowPopup, SeasonalEventRawImageLoadFromAssetBundle,
                 InitializeSeasonalEventsAction, InitializeSeasonalEventHUDAction, CheckSeasonalEventHUDAction>();
}

} // namespace Vektal
