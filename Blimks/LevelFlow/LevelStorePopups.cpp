// The village's store inside a level: the coin store's flow, and the popups that tell what a purchase, a deep link's
// gift or a video brought.

#include "Blimks/BasePopups/PurchaseSuccessPopup.h"
#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "Blimks/LevelFlow/Village/VillageLevelFlow.h"
#include "Blimks/Store/CoinStoreFlowController.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "engine/Core/Log.h"
#include "model/Rewards/BoosterType.h"
#include "model/Rewards/IconDatabase.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Messages/Deeplinks.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimkInventory.h"

namespace Vektal {

namespace {

constexpr std::string_view SuccessPopupKey = "PurchaseSuccessPopup";

/// The popup closes when it asks to, and `then` runs.
void CloseWhenAsked(ClosePopup& popup, const Object& owner, IPopupService& popups, std::function<void()> then = {}) {
    // The service hands out the popup by key, so it may still carry this owner's handler from an
    // earlier opening; left in place, one close request would run the old `then` as well.
    popup.CloseEvent.RemoveAll(&owner);
    // The popup is held by a Ref that is tested when the event comes, while the owner and the
    // service are captured as plain references and so have to outlive the subscription.
    popup.CloseEvent.Add(&owner, [&owner, &popups, popup = Ref(&popup), then = std::move(then)] {
        if (popup) {
            popup->CloseEvent.RemoveAll(&owner);
            popups.ClosePopup(popup.Get());
        }
        // Outside the check above, so the flow goes on even when the popup has gone by then.
        if (then) {
            then();
        }
    });
}

Sprite IconOf(BoosterType type) {
    const IconDatabase* icons = IconDatabase::Instance();
    return icons != nullptr ? icons->GetIcon(type) : Sprite();
}

} // namespace

void BlimksActualGame::OpenCoinStorePopup() {
    m_coinStoreFlowController = std::make_shared<CoinStoreFlowController>(nullptr);
    m_coinStoreFlowController->StartFlow(IconDatabase::Instance(), ViewLocation::Normal);
}

void BlimksActualGame::OpenCoinStoreFromDeeplink() {
    OpenCoinStorePopup();
}

void BlimksActualGame::OpenCoinStoreNoHeartsPopup() {
    OpenCoinStorePopup();
    BlimkInventory::MessageRequested.Invoke("iam.shop.opened_noHearts");
}

// Tells of a finished purchase and adds no coins itself. Closing the popup leads back to the offer
// to continue: the village's own when there is a village flow, otherwise the one for other levels.
void BlimksActualGame::OpenCoinPurchaseSuccessPopup(const std::string& iapKey, int amountOverride) {
    IPopupService* popups = PopupService();
    auto* popup = popups != nullptr ? popups->GetPopup<PurchaseSuccessPopup>(SuccessPopupKey) : nullptr;
    if (popup == nullptr) {
        Log::Error("The level has no {}", SuccessPopupKey);
        return;
    }
    CloseWhenAsked(*popup, *this, *popups, [this] {
        if (m_village) {
            m_village->OpenSecondChancePopup();
        } else {
            OpenLoseResume();
        }
    });
    // An override of 1 or more wins; 0 or a negative one falls back to the amount for the product.
    // With 500 the popup shows 500, with 0 it shows what `iapKey` gives.
    popup->SetQuantity(amountOverride >= 1 ? amountOverride : GameConstants::GetCoinQuantityForIap(iapKey));
    popup->SetProductIcon(IconOf(BoosterType::CoinsSingle));
    popups->OpenAndCloseOthers(popup);
}

// Adding the booster at the end does not depend on the popup: when there is none, the gift is
// still handed to the level, just without the notice.
void BlimksActualGame::OpenBoosterGrantedPopup(BoosterType type, int amount) {
    IPopupService* popups = PopupService();
    if (auto* popup = popups != nullptr ? popups->GetPopup<PurchaseSuccessPopup>(SuccessPopupKey) : nullptr) {
        popup->CloseEvent.RemoveAll(this);
        // Goes through CloseBoosterGrantedPopup and not CloseWhenAsked, because the deep link's
        // flag has to be cleared along with the closing.
        popup->CloseEvent.Add(this, [this] { CloseBoosterGrantedPopup(); });
        popup->SetQuantity(amount);
        popup->SetProductIcon(IconOf(type));
        popups->OpenAndGoToFrontOfQueue(popup);
    }
    // Only the three that a level starts with; the others wait in the stock.
    AddPrelevelBooster(type);
}

void BlimksActualGame::CloseBoosterGrantedPopup() {
    *Deeplinks::deeplinkPopupOpen = false;
    IPopupService* popups = PopupService();
    if (auto* popup = popups != nullptr ? popups->GetPopup<PurchaseSuccessPopup>(SuccessPopupKey) : nullptr) {
        popup->CloseEvent.RemoveAll(this);
        popups->ClosePopup(popup);
    }
}

void BlimksActualGame::OpenPurchaseFailedPopup() {
    IPopupService* popups = PopupService();
    auto* popup = popups != nullptr ? popups->GetPopup<ClosePopup>(CoinStoreFlowController::FailPopupKey) : nullptr;
    if (popup == nullptr) {
        return;
    }
    CloseWhenAsked(*popup, *this, *popups);
    popups->OpenAndCloseOthers(popup);
}

// A booster type other than None means that a video is under way, so a second request is turned
// away until AdBoosterRewardFinished has reset it.
void BlimksActualGame::OpenAdBoosterReward(BoosterType type) {
    if (m_adBoosterType != BoosterType::None || !Halvex::Advertising::IsPlacementReady(AdLocation::PRERANDOMBOOSTER)) {
        *Deeplinks::deeplinkPopupOpen = false;
        return;
    }
    // Set before the video is asked for, since AdBoosterRewardFinished reads both fields whenever
    // the outcome arrives.
    m_adBoosterType = type;
    m_adBoosterQuantity = 1;
    // The callback holds a Ref and tests it, as the video may end after this object is gone.
    const bool started = Halvex::Advertising::PlayRewardedVideo(AdLocation::PRERANDOMBOOSTER, "randomBooster",
                                                                [self = Ref(this)](bool viewed) {
                                                                    if (self) {
                                                                        self->AdBoosterRewardFinished(viewed);
                                                                    }
                                                                });
    if (!started) {
        AdBoosterRewardFinished(false);
    }
}

void BlimksActualGame::AdBoosterRewardFinished(bool viewed) {
    if (viewed && m_adBoosterType != BoosterType::None) {
        OpenBoosterGrantedPopup(m_adBoosterType, m_adBoosterQuantity);
    } else {
        *Deeplinks::deeplinkPopupOpen = false;
    }
    m_adBoosterType = BoosterType::None;
    m_adBoosterQuantity = 0;
}

} // namespace Vektal
