#include "Blimks/Accounts/ConnectReward.h"

#include "Blimks/BasePopups/PurchaseSuccessPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Node.h"
#include "engine/Core/PerRun.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

PerRun<Ref<PurchaseSuccessPopup>> s_open;

void Confirm(PurchaseSuccessPopup* popup) {
    popup->CloseEvent.RemoveAll(popup);
    *s_open = nullptr;
    BlimksSaveService* saves = BlimksSaveService::Instance();
    const int coins = GameConstants::GetInt(ConstantKeys::FacebookConnectReward);
    // Earned before the coins are booked, so that a second tap cannot grant twice; a reward that is not known (the
    // live-ops constants have not come) is not earned, and waits for a later sign-in.
    if (saves != nullptr && !saves->GetPlayerData().earnedFacebookIncent && coins > 0) {
        saves->GetPlayerData().earnedFacebookIncent = true;
        BlimkInventory::AddCoins(coins, CoinEffector::GIFTFBCONNECT);
        saves->Save(true);
    }
    if (IPopupService* popups = NewPopupService::Instance()) {
        popups->ClosePopup(popup);
    }
}

} // namespace

void ConnectReward::Offer() {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    IPopupService* popups = NewPopupService::Instance();
    const int coins = GameConstants::GetInt(ConstantKeys::FacebookConnectReward);
    if (saves == nullptr || popups == nullptr || saves->GetPlayerData().earnedFacebookIncent || coins <= 0) {
        return;
    }
    auto* popup = popups->GetPopup<PurchaseSuccessPopup>("FacebookLoginRewardPopup");
    if (popup == nullptr) {
        return;
    }
    popup->CloseEvent.RemoveAll(popup);
    popup->CloseEvent.Add(popup, [popup] { Confirm(popup); });
    popup->SetQuantity(coins);
    *s_open = popup;
    // It comes in front of the sign-in's wait, whose spinner would cover it.
    popups->SetLoadingIndicatorVisible(false);
    popups->OpenAndGoToFrontOfQueue(popup);
}

bool ConnectReward::IsOpen() {
    // A popup that waits in the queue counts as open: it has not been taken yet. One that its scene took away has not.
    const Ref<PurchaseSuccessPopup>& open = *s_open;
    return static_cast<bool>(open);
}

} // namespace Vektal
