/*
 * Registers the event components and popups, and hands two other classes a callback each through
 * which they can ask about the running events. Each callback looks its event up anew whenever it
 * is called, so nothing about an event is fixed at registration.
 */
#include "Blimks/Boosters/StreakBoosters.h"
#include "Blimks/Events/ChooseOne/ChooseOneEventManager.h"
#include "Blimks/Events/ChooseOne/ChooseOneEventPopups.h"
#include "Blimks/Events/DailyGift.h"
#include "Blimks/Events/DailyGiftPopups.h"
#include "Blimks/Events/EventsCalendarPopup.h"
#include "Blimks/Events/StreakEventPopup.h"
#include "Blimks/Events/StreakEventsManager.h"
#include "Blimks/Events/UnlimitedHeartsEvents.h"
#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterEvents(Registry& registry) {
    // Without an active event the answer is nullopt, which stays distinct from an event that gives
    // an empty list.
    StreakBoosters::TellWhatTheActiveEventGives([]() -> std::optional<std::vector<BoosterType>> {
        const auto event = StreakEventsManager::GetActiveEvent();
        return event ? std::optional(event->Boosters()) : std::nullopt;
    });
    CoinStorePopupV2::TellWhetherFreeGoodsShow([] {
        // A null controller answers false; with a controller, Active is the one state that answers
        // false.
        const ChooseOneEventController* run = ChooseOneEventManager::EventController();
        return run != nullptr && run->state != ChooseOneEventState::Active;
    });
    registry.Add<StreakEventsManager, UnlimitedHeartsEventManager, DailyGiftAction, DailyCalendarUIElement,
                 DailyGiftCalendarPopup, DailyGiftCalendar7Popup, StreakEventPopupView, StreakEventHUD,
                 EventsCalendarUiElement, EventsCalendarPopup>();
    registry.Add<ChooseOneEventManager, ChooseOneEventController, ChooseOneEventRulePopup, ChooseOneEventUIBox,
                 ChooseOneRewardUIElement, ChooseOneEventRollCounterUI, ChooseOneEventPopup>();
}

} // namespace Vektal
