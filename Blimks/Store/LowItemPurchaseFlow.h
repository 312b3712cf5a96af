#pragma once

#include "Blimks/Store/CoinStoreOutcomes.h"
#include "engine/Core/PerRun.h"
#include "model/Currency/Effectors.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

class BlimksSaveService;
class CoinStoreFlowController;
class CollectionPanesController;
class BuyBoosterPopup;
class IconDatabase;
class IPopupService;
class PurchaseSuccessPopup;

/// Buys a booster for coins from the village (the confirm popup, then the granted popup), or opens the store when the
/// coins are short; and opens the store at its conversions when the berries are. Make one for each use and keep it
/// until it is done.
class LowItemPurchaseFlow : public Object {
public:
    /// While a purchase of this flow, or a store that it opened, is under way. The tutorial's message steps wait for
    /// it.
    static inline PerRun<bool> BlockEvent{false};

    LowItemPurchaseFlow(const IconDatabase* iconDatabase, BlimksSaveService* saveService, IPopupService* popupService,
                        CollectionPanesController* panesController);

    /// `cost` in coins; 0 takes the catalogue's price.
    void StartBoosterFlow(BoosterType boosterType, int quantity, int cost);
    void StartCoinBlimkberryConversionFlow(ViewLocation location);

    /// The analytics reason of the coins that a booster costs.
    [[nodiscard]] static CoinEffector CoinEffectorFor(BoosterType boosterType);

private:
    void OpenBuyBoosterPopup(BoosterType boosterType, int quantity, int cost);
    void OnCancel();
    void OnConfirm();
    void CloseBuyBoosterPopup();
    void OpenGrantedPopup();
    void OnStoreFlowEnded();

    Ref<const IconDatabase> m_iconDatabase;
    Ref<BlimksSaveService> m_saveService;
    IPopupService* m_popupService = nullptr;
    Ref<CollectionPanesController> m_panesController;
    std::shared_ptr<CoinStoreFlowController> m_coinStoreFlowController;
    Ref<BuyBoosterPopup> m_buyBoosterPopup;
    Ref<PurchaseSuccessPopup> m_grantedPopup;
    BoosterType m_currentBoosterForPurchase = BoosterType::None;
    int m_currentBoosterPrice = 0;
    int m_currentBoosterQuantity = 0;
};

} // namespace Vektal
