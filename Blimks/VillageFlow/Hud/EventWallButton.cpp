/*
 * Counts up to three sources, an active streak event, a seasonal event state and an active or
 * upcoming minimap event, and puts the sum on the button's badge. Init takes the count once, and
 * DisableIndicator hides the badge without changing the number.
 */
#include "Blimks/VillageFlow/Hud/EventWallButton.h"

#include "Blimks/Events/Seasonal/SeasonalEventManager.h"
#include "Blimks/Events/StreakEventsManager.h"
#include "Blimks/Minimap/MinimapEventManager.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"

#include <string>

namespace Vektal {

void EventWallButton::Describe(Fields<EventWallButton>& fields) {
    fields.Add("indicatorObject", &EventWallButton::indicatorObject);
    fields.Add("indicatorNumber", &EventWallButton::indicatorNumber);
}

void EventWallButton::Init() {
    if (!indicatorObject || !indicatorNumber) {
        return;
    }
    int count = StreakEventsManager::GetActiveEvent() ? 1 : 0;
    if (SeasonalEventManager::GetCurrentSeasonalEventState()) {
        ++count;
    }
    if (MinimapEventManager* minimap = MinimapEventManager::Instance();
        minimap != nullptr && minimap->GetActiveOrUpcomingEvent() != nullptr) {
        ++count;
    }
    // A streak and a minimap event without a seasonal one give 2; at 0 the badge is hidden.
    indicatorObject->SetActive(count > 0);
    indicatorNumber->SetText(std::to_string(count));
}

void EventWallButton::DisableIndicator() {
    if (indicatorObject) {
        indicatorObject->SetActive(false);
    }
}

} // namespace Vektal
