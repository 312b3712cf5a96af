/*
 * Sells a booster for coins, or leads the player to the coin store. StartBoosterFlow opens the
 * buying popup; its confirmation either takes the price, grants the booster and shows the success
 * popup, or, with too few coins, closes it and starts the coin store. The booster, quantity and
 * price wait in the m_currentBooster fields between these steps. BlockEvent turns true when a flow
 * starts and false when it is cancelled, when the success popup closes or when the store flow
 * ends.
 */
#include "Blimks/Store/LowItemPurchaseFlow.h"

#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "model/Rewards/IconDatabase.h"

#include "Blimks/BasePopups/PurchaseSuccessPopup.h"
#include "Blimks/Store/BuyBoosterPopup.h"
#include "Blimks/Store/CoinStoreFlowController.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "model/Rewards/IconDatabase.h"
#include "publisher/Messages/IAM.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

LowItemPurchaseFlow::LowItemPurchaseFlow(const IconDatabase* iconDatabase, BlimksSaveService* saveService,
                                         IPopupService* popupService, CollectionPanesController* panesController)
    : m_iconDatabase(iconDatabase),
      m_saveService(saveService),
      m_popupService(popupService),
      m_panesController(panesController) {
    *BlockEvent = false;
}

// The result only labels the spending. A booster without a case gets IGNORE, yet OnConfirm still
// takes its price.
CoinEffector LowItemPurchaseFlow::CoinEffectorFor(BoosterType boosterType) {
    switch (boosterType) {
        using enum BoosterType;
    case RainbowBubble:
        return CoinEffector::BUYRAINBOWBUBBLE_LOW;
    case SuperFill:
        return CoinEffector::BUYSUPERFILL_LOW;
    case MoreBubbles:
        return CoinEffector::BUYEXTRABUBBLES_LOW;
    case HorizontalZap:
        return CoinEffector::BUYHORIZONTALZAP_LOW;
    case VerticalZap:
        return CoinEffector::BUYVERTICALZAP_LOW;
    case ColorClear:
        return CoinEffector::BUYCOLORCLEAR_LOW;
    default:
        return CoinEffector::IGNORE;
    }
}

// The cost is for the whole quantity, not for each piece: with quantity 3 and cost 900, OnConfirm
// takes 900 coins and OpenGrantedPopup adds 3 boosters.
void LowItemPurchaseFlow::StartBoosterFlow(BoosterType boosterType, int quantity, int cost) {
    m_currentBoosterForPurchase = BoosterType::None;
    m_currentBoosterPrice = 0;
    m_currentBoosterQuantity = 0;
    OpenBuyBoosterPopup(boosterType, quantity, cost);
    *BlockEvent = true;
}

void LowItemPurchaseFlow::OpenBuyBoosterPopup(BoosterType boosterType, int quantity, int cost) {
    m_currentBoosterForPurchase = boosterType;
    m_currentBoosterPrice = cost;
    m_currentBoosterQuantity = quantity;
    auto* popup = m_popupService != nullptr ? m_popupService->GetPopup<BuyBoosterPopup>("BuyBoosterPopup") : nullptr;
    if (popup == nullptr) {
        return;
    }
    m_buyBoosterPopup = popup;
    // The service may hand out a popup that was used before. With old handlers still attached, one
    // confirmation would run OnConfirm twice and take the price twice.
    popup->CancelEvent.RemoveAll(this);
    popup->CancelEvent.Add(this, &LowItemPurchaseFlow::OnCancel);
    popup->ConfirmEvent.RemoveAll(this);
    popup->ConfirmEvent.Add(this, &LowItemPurchaseFlow::OnConfirm);
    m_popupService->OpenAndCloseOthers(popup);
    popup->DisplayBooster(boosterType, quantity, cost);
}

void LowItemPurchaseFlow::CloseBuyBoosterPopup() {
    // Emptying the member first makes a second call do nothing. The handlers go before the popup
    // closes, so closing it can't come back as a cancel and end the block while the flow goes on.
    if (const Ref<BuyBoosterPopup> popup = std::exchange(m_buyBoosterPopup, nullptr)) {
        popup->CancelEvent.RemoveAll(this);
        popup->ConfirmEvent.RemoveAll(this);
        m_popupService->ClosePopup(popup.Get());
    }
}

void LowItemPurchaseFlow::OnCancel() {
    CloseBuyBoosterPopup();
    *BlockEvent = false;
}

void LowItemPurchaseFlow::OnConfirm() {
    // Having exactly the price is enough: at a price of 900, 899 coins lead to the store and 900
    // buy the booster.
    if (BlimkInventory::GetCoinCount() < m_currentBoosterPrice) {
        Halvex::IAM::Request("iam.shop.noCoinsPopup");
        m_coinStoreFlowController = std::make_shared<CoinStoreFlowController>(m_panesController.Get());
        // Attached before StartFlow, so that an end raised during the start is heard too.
        m_coinStoreFlowController->FinishEvent.Add(this, &LowItemPurchaseFlow::OnStoreFlowEnded);
        m_coinStoreFlowController->FailEvent.Add(this, &LowItemPurchaseFlow::OnStoreFlowEnded);
        // Goes through CloseBuyBoosterPopup and not OnCancel, so BlockEvent stays true while the
        // store takes over. The booster isn't bought when the store flow ends; the player has to
        // start that purchase again.
        CloseBuyBoosterPopup();
        m_coinStoreFlowController->StartFlow(m_iconDatabase.Get(), ViewLocation::Normal);
        return;
    }
    // Changes the balance ahead of the save in OpenGrantedPopup, which must follow so that the
    // price and the booster are written together.
    BlimkInventory::RemoveCoins(m_currentBoosterPrice, CoinEffectorFor(m_currentBoosterForPurchase),
                                std::to_string(m_currentBoosterQuantity));
    CloseBuyBoosterPopup();
    OpenGrantedPopup();
}

// Grants the booster as well as showing the popup. The grant comes first and doesn't depend on the
// popup, so a kill while it is on screen, or a missing popup, costs the player nothing already
// paid for.
void LowItemPurchaseFlow::OpenGrantedPopup() {
    auto* popup =
        m_popupService != nullptr ? m_popupService->GetPopup<PurchaseSuccessPopup>("PurchaseSuccessPopup") : nullptr;
    // The save service given to the constructor may be null; the shared instance then stands in,
    // as with the icon database below.
    BlimksSaveService* saves = m_saveService ? m_saveService.Get() : BlimksSaveService::Instance();
    if (saves != nullptr) {
        saves->GetPlayerData().boosterInventory.Add(m_currentBoosterForPurchase, m_currentBoosterQuantity);
        // The price and the booster in one save.
        saves->Save(true);
    }
    // With no popup there is no close event to end the block, so it ends here.
    if (popup == nullptr) {
        *BlockEvent = false;
        return;
    }
    m_grantedPopup = popup;
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, [this] {
        // The exchange lets only the first close event close the popup.
        if (const Ref<PurchaseSuccessPopup> granted = std::exchange(m_grantedPopup, nullptr)) {
            granted->CloseEvent.RemoveAll(this);
            m_popupService->ClosePopup(granted.Get());
        }
        *BlockEvent = false;
    });
    popup->SetQuantity(m_currentBoosterQuantity);
    const IconDatabase* icons = m_iconDatabase ? m_iconDatabase.Get() : IconDatabase::Instance();
    popup->SetProductIcon(icons->GetIcon(m_currentBoosterForPurchase));
    m_popupService->OpenAndCloseOthers(popup);
}

// Opens the coin store without a booster purchase before it, at the caller's location, whereas
// OnConfirm uses ViewLocation::Normal. Both ways end in OnStoreFlowEnded.
void LowItemPurchaseFlow::StartCoinBlimkberryConversionFlow(ViewLocation location) {
    m_coinStoreFlowController = std::make_shared<CoinStoreFlowController>(m_panesController.Get());
    m_coinStoreFlowController->FinishEvent.Add(this, &LowItemPurchaseFlow::OnStoreFlowEnded);
    m_coinStoreFlowController->FailEvent.Add(this, &LowItemPurchaseFlow::OnStoreFlowEnded);
    *BlockEvent = true;
    m_coinStoreFlowController->StartFlow(m_iconDatabase.Get(), location);
}

// Finishing and failing end alike: the handlers go and the block is lifted. The flow itself raises
// these events, so the local pointer keeps it alive until its handlers are removed, even though
// the member is already empty.
void LowItemPurchaseFlow::OnStoreFlowEnded() {
    if (const auto flow = std::exchange(m_coinStoreFlowController, nullptr)) {
        flow->FinishEvent.RemoveAll(this);
        flow->FailEvent.RemoveAll(this);
    }
    *BlockEvent = false;
}

} // namespace Vektal
