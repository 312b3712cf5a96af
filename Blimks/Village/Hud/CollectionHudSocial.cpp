// The hearts, mail, friends and settings buttons. Each opens its feature's popup by key, and closes it on its close.
#include "Blimks/Village/Hud/CollectionHudManager.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "publisher/Analytics/Analytics.h"

namespace Vektal {

void CollectionHudManager::OpenByKey(std::string_view key) {
    IPopupService* popups = popupService();
    auto* popup = popups->GetPopup<ClosePopup>(key);
    if (popup == nullptr) {
        return;
    }
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, [this, popup] { CloseOwnPopup(popup); });
    popups->OpenAndCloseOthers(popup);
}

void CollectionHudManager::OnHeartCounterPlusClicked() {
    OpenByKey("BuyHeartRefillPopup");
}

void CollectionHudManager::OpenNoHeartsPopup() {
    OpenByKey("NoHeartsPopup");
}

void CollectionHudManager::OnMailButtonClicked() {
    OpenByKey("MailboxPopup");
}

void CollectionHudManager::HandleLeaderboardButtonClicked() {
    OpenByKey("LeaderboardPopup");
}

void CollectionHudManager::HandleSettingsButtonClicked() {
    OpenByKey("SettingsPopup");
}

} // namespace Vektal
