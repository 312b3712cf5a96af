// The entries into the store, the sales and the timed events.
#include "Blimks/Events/DailyGift.h"
#include "Blimks/Events/DailyGiftPopups.h"
#include "Blimks/Events/EventVillageFlows.h"
#include "Blimks/Store/CoinStoreFlowController.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/VillageFlow/Hud/CollectionHudManager.h"
#include "Blimks/VillageFlow/Hud/EventWallButton.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/System/Application.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

// A lock on the OTHER inputs drops the request; nothing keeps it for when the lock ends.
void CollectionHudManager::HandleCoinShopRequested() {
    if (InputLocker::IsLocked(InputLocker::Inputs::OTHER)) {
        return;
    }
    // The flow shows the no-internet notice itself when the shop cannot open.
    std::make_shared<CoinStoreFlowController>(VillagePanes())->StartFlow(IconDB(), ViewLocation::Normal);
}

// The same gate and the same flow as above; the view location alone makes the shop open for coin
// conversion.
void CollectionHudManager::HandleCoinConversionShop() {
    if (InputLocker::IsLocked(InputLocker::Inputs::OTHER)) {
        return;
    }
    std::make_shared<CoinStoreFlowController>(VillagePanes())->StartFlow(IconDB(), ViewLocation::CoinConversion);
}

// Starts the flow without asking for the input lock, unlike the two handlers above.
// ReopenShopAfterHarvest comes here from a timer, not from a tap.
void CollectionHudManager::OpenShop() {
    std::make_shared<CoinStoreFlowController>(VillagePanes())->StartFlow(IconDB(), ViewLocation::Normal);
}

void CollectionHudManager::OnBerriesFxEnd() {
    // A wait that still runs is stopped first: with two calls one second apart, the shop opens
    // once, two seconds after the second.
    m_shopComingBack.Stop();
    m_shopComingBack = StartRoutine(ReopenShopAfterHarvest());
}

Routine CollectionHudManager::ReopenShopAfterHarvest() {
    co_await Seconds(2);
    OpenShop();
}

void CollectionHudManager::OpenEventsCalendar() {
    if (!Application::IsOnline()) {
        NetworkServiceErrorHandler::CallGenericNoInternetEvent({});
        return;
    }
    IPopupService* popups = popupService();
    auto* popup = popups->GetPopup<ClosePopup>("EventsCalendarPopup");
    if (popup == nullptr) {
        return;
    }
    // The badge goes only after the connection and the popup have both been checked, so a calendar
    // that could not open leaves it as it was.
    if (m_eventWallButton) {
        if (auto* button = m_eventWallButton->GetComponent<EventWallButton>()) {
            button->DisableIndicator();
        }
    }
    OpenOwnPopup(*popup);
    ReportHudPopupOpened("EventCalendarOpen", popup->GameObject()->Name());
}

void CollectionHudManager::CheckDailyGift() {
    // The button shows exactly when the daily gift is not a weekly calendar.
    if (m_buttonDailyGift) {
        m_buttonDailyGift->SetActive(!DailyGiftAction::IsWeeklyCalendar());
    }
}

void CollectionHudManager::OpenDailyGiftPopUp() {
    IPopupService* popups = popupService();
    auto* popup = popups->GetPopup<DailyGiftCalendarPopup>(DailyGiftCalendarPopup::Key);
    if (popup == nullptr) {
        return;
    }
    // The popup gets its day from the save record before it enters the queue, so it opens with the
    // current one.
    popup->SetOpenFirstTime(false);
    popup->SetDailyGiftDay(BlimksSaveService::Record().GetDailyGiftActualDay());
    // The HUD's earlier handler goes before the new one is added; a popup object that is used
    // again would otherwise run one more close handler for each opening.
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, [this, popup] { CloseOwnPopup(popup); });
    popups->OpenAndGoToFrontOfQueue(popup);
}

void CollectionHudManager::OnStreakEventHudClicked() {
    EventVillageFlows::OpenStreakFromHud(this);
}

} // namespace Vektal
