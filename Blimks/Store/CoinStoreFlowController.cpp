#include "Blimks/Store/CoinStoreFlowController.h"

#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "model/Rewards/IconDatabase.h"

#include "Blimks/Store/MetaLogicController.h"
#include "Blimks/Store/PurchaseCompletePopup.h"
#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Messages/Deeplinks.h"
#include "publisher/Messages/IAM.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

using Halvex::Analytics;
using Halvex::IAM;

CollectionPanesController* VillagePanes() {
    return CollectionPanesController::Instance();
}

CoinStoreFlowController::CoinStoreFlowController(CollectionPanesController* collectionPanesControler)
    : m_collectionPanesControler(collectionPanesControler) {}

IPopupService* CoinStoreFlowController::PopupService() {
    return NewPopupService::Instance();
}

BlimksSaveService* CoinStoreFlowController::SaveService() {
    return BlimksSaveService::Instance();
}

template <class... Args, class Method>
Subscription CoinStoreFlowController::Hold(Event<Args...>& event, const ClosePopup* popup, Method method) {
    return event.Add(popup,
                     [self = shared_from_this(), method](const Args&... args) { (self.get()->*method)(args...); });
}

void CoinStoreFlowController::StartFlow(const IconDatabase* iconDatabase, ViewLocation showLocation,
                                        std::string showBundleId) {
    m_iconDatabase = iconDatabase;
    // The popup service hides its popups without closing them when the scene goes, so nothing would end this flow.
    Scenes::UnloadedEvent.RemoveAll(this);
    Scenes::UnloadedEvent.Add(this, [this](const std::string& /*scene*/) {
        const auto self = shared_from_this();
        ReleasePopups();
    });
    if (!MetaLogicController::IsReadyToShowShop()) {
        // The notice keeps its callback, and with it this flow, until it closes or a later notice replaces it.
        NetworkServiceErrorHandler::CallGenericNoInternetEvent([self = shared_from_this()] { self->EndFlow(false); });
        return;
    }
    OpenStore(showLocation, std::move(showBundleId));
}

void CoinStoreFlowController::OpenStore(ViewLocation showLocation, std::string showBundleId) {
    const BlimksSaveService* saves = SaveService();
    LiveOpsPayload payload;
    if (saves != nullptr) {
        payload = {{"coins", std::to_string(saves->Record().GetCoins())}};
    }
    IAM::Request("iam.shop.opened", payload);
    Analytics::Store_Event(StoreEffectorEnum::OPEN, {}, 0, {});

    IPopupService* popups = PopupService();
    auto* store = popups != nullptr ? popups->GetPopup<ClosePopup>(StorePopupKey) : nullptr;
    auto* outcomes = dynamic_cast<CoinStoreOutcomes*>(store);
    if (outcomes == nullptr) {
        Log::Error("There is no coin store popup \"{}\"", StorePopupKey);
        EndFlow(false);
        return;
    }
    ReleaseStore();
    m_storePopup = store;
    m_storeHandlers = {
        Hold(store->CloseEvent, store, &CoinStoreFlowController::CloseStore),
        Hold(outcomes->PurchaseFailed, store, &CoinStoreFlowController::OnPurchaseFailed),
        Hold(outcomes->PurchaseSuccessful, store, &CoinStoreFlowController::OnPurchaseSuccessful),
        Hold(outcomes->CoinConversionSuccessful, store, &CoinStoreFlowController::OnCoinConversionSuccessful),
    };
    outcomes->SetShowLocation(showLocation);
    outcomes->SetShowBundleId(std::move(showBundleId));
    popups->OpenAndGoToFrontOfQueue(store);
}

void CoinStoreFlowController::ReleasePopups() {
    ReleaseStore();
    if (const Ref<ClosePopup> complete = std::exchange(m_completePopup, nullptr)) {
        complete->CloseEvent.Remove(m_completeHandler);
    }
}

void CoinStoreFlowController::ReleaseStore() {
    if (const Ref<ClosePopup> store = std::exchange(m_storePopup, nullptr)) {
        auto* outcomes = dynamic_cast<CoinStoreOutcomes*>(store.Get());
        for (const Subscription handler : m_storeHandlers) {
            store->CloseEvent.Remove(handler);
            if (outcomes != nullptr) {
                outcomes->PurchaseFailed.Remove(handler);
                outcomes->PurchaseSuccessful.Remove(handler);
                outcomes->CoinConversionSuccessful.Remove(handler);
            }
        }
    }
    m_storeHandlers.clear();
}

void CoinStoreFlowController::CloseStore() {
    if (const Ref<ClosePopup> store = m_storePopup) {
        ReleaseStore();
        if (IPopupService* popups = PopupService()) {
            popups->ClosePopup(store.Get());
        }
    }
    if (!m_didMakeAPurchase) {
        IAM::Request("iam.shop.closedWithoutPurchase");
    }
    Analytics::Store_Event(StoreEffectorEnum::CLOSE, {}, 0, {});
    EndFlow(true);
}

void CoinStoreFlowController::EndFlow(bool success) {
    *Deeplinks::deeplinkPopupOpen = false;
    if (success) {
        FinishEvent.InvokeSafely();
    } else {
        FailEvent.InvokeSafely();
    }
}

void CoinStoreFlowController::OnPurchaseSuccessful(const std::string& iapId,
                                                   const std::shared_ptr<StoreItemData>& item) {
    m_currentStoreItemData = item;
    m_didMakeAPurchase = true;
    if (item && item->dataType == StoreItemData::DataType::LTO_BUNDLE && item->saleId != "*") {
        Preferences::SetString(LtoBundleKeyPrefix + item->id, item->saleId);
        Preferences::Save();
    }
    OpenCompletePopup(item);
    CloseStore();
    Analytics::Store_Event(StoreEffectorEnum::PURCHASE, iapId, item ? item->coinValue : 0, {});
    Analytics::Store_Event(StoreEffectorEnum::CLOSE, iapId, 0, {});
}

void CoinStoreFlowController::OnCoinConversionSuccessful(const std::shared_ptr<StoreItemData>& item) {
    OpenCompletePopup(item);
    m_currentStoreItemData = item;
    CloseStore();
}

void CoinStoreFlowController::OnPurchaseFailed(const std::string& iapId, const std::string& reason) {
    Log::Info("The purchase of {} failed: {}", iapId, reason);
    IPopupService* popups = PopupService();
    if (auto* fail = popups != nullptr ? popups->GetPopup<ClosePopup>(FailPopupKey) : nullptr) {
        m_completePopup = fail;
        m_completeHandler = Hold(fail->CloseEvent, fail, &CoinStoreFlowController::OnFailPopupClosed);
        popups->OpenAndGoToFrontOfQueue(fail);
    }
    CloseStore();
    Analytics::Store_Event(StoreEffectorEnum::FAIL, iapId, Analytics::GetCoinsForIAP(iapId), {});
}

void CoinStoreFlowController::OnFailPopupClosed() {
    if (const Ref<ClosePopup> fail = std::exchange(m_completePopup, nullptr)) {
        fail->CloseEvent.Remove(m_completeHandler);
        PopupService()->ClosePopup(fail.Get());
    }
    EndFlow(false);
}

void CoinStoreFlowController::OpenCompletePopup(const std::shared_ptr<StoreItemData>& item) {
    IPopupService* popups = PopupService();
    auto* complete = popups != nullptr ? popups->GetPopup<PurchaseCompletePopup>(CompletePopupKey) : nullptr;
    if (complete == nullptr || !item) {
        return;
    }
    m_completePopup = complete;
    m_completeHandler = Hold(complete->CloseEvent, complete, &CoinStoreFlowController::OnCompletePopupClosed);
    complete->SetData(*item);
    popups->OpenAndGoToFrontOfQueue(complete);
}

void CoinStoreFlowController::OnCompletePopupClosed() {
    if (const Ref<ClosePopup> complete = std::exchange(m_completePopup, nullptr)) {
        complete->CloseEvent.Remove(m_completeHandler);
        PopupService()->ClosePopup(complete.Get());
    }
    const std::shared_ptr<StoreItemData> item = m_currentStoreItemData;
    if (m_collectionPanesControler && item && (!item->decorationIdList.empty() || !item->blimkIdList.empty())) {
        m_collectionPanesControler->InitBadges();
    }
    if (item && item->dataType == StoreItemData::DataType::COIN_CONVERSION) {
        const int price = item->saleCoinValue >= 1 ? item->saleCoinValue : item->coinValue;
        BlimkInventory::RemoveCoins(price, CoinEffector::BLIMKBERRYPURCHASE);
        BlimkInventory::AddBerries(item->blimkberryValue, BerryEffector::COINCONVERSION, {}, true);
        if (BlimksSaveService* saves = SaveService()) {
            saves->Save(true);
        }
    }
    EndFlow(true);
}

} // namespace Vektal
