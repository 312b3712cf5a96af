#pragma once

#include "Blimks/Store/CoinStoreOutcomes.h"
#include "engine/Core/Object.h"

namespace Vektal {

class BlimksSaveService;
class ClosePopup;
class CollectionPanesController;
class IconDatabase;
class IPopupService;

/// The village's drawer, for a flow opened in the village; null elsewhere.
[[nodiscard]] CollectionPanesController* VillagePanes();

/// One opening of the coin store, carried to its end: the complete popup after a purchase or a conversion (which pays
/// when that popup closes), the fail popup after a failure, and the no-internet notice when the shop is not ready.
/// Make it with `std::make_shared`; whoever only starts it may let it go at once. It lives while a popup or the notice
/// that it waits for holds its handlers, and no longer: a popup closed without a word, as when the scene changes, lets
/// it go without an outcome. A purchase raises `FinishEvent` twice (store closed, complete popup closed); a failure
/// raises `FinishEvent` and then `FailEvent`. Listeners that care about one outcome unsubscribe at the first.
class CoinStoreFlowController : public Object, public std::enable_shared_from_this<CoinStoreFlowController> {
public:
    static constexpr const char* StorePopupKey = "CoinStoreV2Popup";
    static constexpr const char* CompletePopupKey = "PurchaseCompletePopup";
    static constexpr const char* FailPopupKey = "PurchaseFailPopup";
    /// The preference under which a bought limited-time bundle's sale id is kept, followed by the item's id.
    static constexpr const char* LtoBundleKeyPrefix = "LTO_BUNDLE/";

    /// `collectionPanesControler` may be null, as in a level.
    explicit CoinStoreFlowController(CollectionPanesController* collectionPanesControler);

    void StartFlow(const IconDatabase* iconDatabase, ViewLocation showLocation = ViewLocation::Normal,
                   std::string showBundleId = {});

    Event<> FinishEvent;
    Event<> FailEvent;

    [[nodiscard]] static IPopupService* PopupService();
    [[nodiscard]] static BlimksSaveService* SaveService();
    [[nodiscard]] bool didMakeAPurchase() const { return m_didMakeAPurchase; }

private:
    void OpenStore(ViewLocation showLocation, std::string showBundleId);
    void CloseStore();
    void EndFlow(bool success);
    void OnPurchaseSuccessful(const std::string& iapId, const std::shared_ptr<StoreItemData>& item);
    void OnCoinConversionSuccessful(const std::shared_ptr<StoreItemData>& item);
    void OnPurchaseFailed(const std::string& iapId, const std::string& reason);
    void OnFailPopupClosed();
    void OpenCompletePopup(const std::shared_ptr<StoreItemData>& item);
    void OnCompletePopupClosed();
    /// Subscribes a method to an event of `popup`. The handler belongs to the popup and holds this flow, which so
    /// lives as long as one of its popups waits.
    template <class... Args, class Method>
    Subscription Hold(Event<Args...>& event, const ClosePopup* popup, Method method);
    /// Lets go of every popup that it waits for.
    void ReleasePopups();
    void ReleaseStore();

    Ref<const IconDatabase> m_iconDatabase;
    bool m_didMakeAPurchase = false;
    std::shared_ptr<StoreItemData> m_currentStoreItemData;
    Ref<CollectionPanesController> m_collectionPanesControler;
    Ref<ClosePopup> m_storePopup;
    Ref<ClosePopup> m_completePopup;
    /// The handlers on the popups that it waits for, which hold it.
    std::vector<Subscription> m_storeHandlers;
    Subscription m_completeHandler;
};

} // namespace Vektal
