/*
 * Answers the buttons of messages while a level is on screen, by passing each request to the
 * controller on the same node. It is the registered screen only while enabled. Without a
 * controller the requests are dropped, but a purchase is still delivered, because granting it does
 * not need one.
 */
#include "Blimks/LevelFlow/LevelDeeplinks.h"

#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "Blimks/Store/Sales/SaleGoods.h"
#include "Blimks/Store/StoreNotices.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "model/Rewards/RewardData.h"

namespace Vektal {

void LevelDeeplinks::OnEnable() {
    Deeplinks::SetScreen(this);
}

void LevelDeeplinks::OnDisable() {
    Deeplinks::ClearScreen(this);
}

BlimksActualGame* LevelDeeplinks::Game() const {
    // Looked up on each call and may be null, so every caller checks it.
    return GetComponent<BlimksActualGame>();
}

void LevelDeeplinks::ShowCoinsGranted(int coins) {
    if (BlimksActualGame* game = Game()) {
        game->OpenBoosterGrantedPopup(BoosterType::CoinsSingle, coins);
    }
}

void LevelDeeplinks::GrantBooster(BoosterType booster, int amount) {
    if (BlimksActualGame* game = Game()) {
        game->OpenBoosterGrantedPopup(booster, amount);
    }
}

void LevelDeeplinks::OpenShop(bool /*conversion*/) {
    if (BlimksActualGame* game = Game()) {
        game->OpenCoinStoreFromDeeplink();
    }
}

// Without a controller no reward popup will open to clear the flag at its end. It is cleared here
// instead, or the level's opening step would go on waiting for it.
void LevelDeeplinks::OfferAdBooster(BoosterType booster) {
    if (BlimksActualGame* game = Game()) {
        game->OpenAdBoosterReward(booster);
    } else {
        *Deeplinks::deeplinkPopupOpen = false;
    }
}

void LevelDeeplinks::ShowPurchaseFailed() {
    if (BlimksActualGame* game = Game()) {
        game->OpenPurchaseFailedPopup();
    }
}

void LevelDeeplinks::DeliverPurchase(const Product& product, const RewardData& rewards, const FulfillAction& fulfil) {
    // Random rewards are rolled once, on a copy, so that what is granted is also what the popup
    // shows.
    RewardData rolled = rewards;
    rolled.Roll(RewardDice());
    // A grant that could not be saved must not be announced as a success.
    if (SaleGoods::Grant(product, rolled, fulfil) == PurchaseGrant::Result::NotSaved) {
        return;
    }
    IPopupService* popups = NewPopupService::Instance();
    auto* popup =
        popups != nullptr ? popups->GetPopup<MultiPurchaseSuccessPopupView>("MultiPurchaseSuccessPopup") : nullptr;
    if (popup == nullptr) {
        return;
    }
    // The popup gets a bare pointer, so this member keeps the view model alive while it is shown.
    m_shownPurchase = std::make_shared<MultiPurchaseSuccessPopupViewModel>(rolled);
    popup->SetViewModel(m_shownPurchase.get());
    // The popup may be the same one as last time. Dropping the earlier handler keeps one close
    // from running two.
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, [this, popup, popups] {
        // Removed before closing, so that ClosePopup cannot run this handler again.
        popup->CloseEvent.RemoveAll(this);
        popups->ClosePopup(popup);
    });
    popups->OpenAndGoToFrontOfQueue(popup);
}

} // namespace Vektal
