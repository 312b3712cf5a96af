#pragma once

#include "Blimks/Store/CoinStoreOutcomes.h"
#include "engine/Core/Object.h"

namespace Vektal {

class BlimksSaveService;
class ClosePopup;
class CollectionPanesController;
class IconDatabase;
class IPopupService;

/// One opening of the coin store, carried to its end: the complete popup after a purchase or a conversion (which pays
/// when that popup closes), the fail popup after a failure, and the no-internet notice when the shop is not ready.
/// Make it with `std::make_shared` and keep it until `FinishEvent` or `FailEvent`; it keeps itself alive while its
/// popups are open. A purchase raises `FinishEvent` twice (store closed, complete popup closed); a failure raises
/// `FinishEvent` and then `FailEvent`. Listeners that care about one outcome unsubscribe at the first.
/// The village's drawer, for a flow opened in the village; null elsewhere.
[[nodiscard]] CollectionPanesController* VillagePanes();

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
    void OpenCompletePopup(const std::shared_ptr<StoreItemData>& item);
    void OnCompletePopupClosed();

    Ref<const IconDatabase> m_iconDatabase;
    bool m_didMakeAPurchase = false;
    std::shared_ptr<StoreItemData> m_currentStoreItemData;
    Ref<CollectionPanesController> m_collectionPanesControler;
    Ref<ClosePopup> m_storePopup;
    Ref<ClosePopup> m_completePopup;
    /// Itself, while one of its popups is open.
    std::shared_ptr<CoinStoreFlowController> m_keepAlive;
};

} // namespace Vektal
