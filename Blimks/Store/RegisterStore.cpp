#include "Blimks/Store/BlimksPurchaseServiceInitializer.h"
#include "Blimks/Store/BuyBoosterPopup.h"
#include "Blimks/Store/CoinFloatHud.h"
#include "Blimks/Store/CoinStorePopup.h"
#include "Blimks/Store/FulfillUnfulfilledAction.h"
#include "Blimks/Store/IAPBundleManager.h"
#include "Blimks/Store/PurchaseCompletePopup.h"
#include "Blimks/Store/StoreItemManager.h"
#include "Blimks/Store/StoreNotices.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterStore(Registry& registry) {
    registry.Add<BlimksPurchaseServiceInitializer, BlimkPurchasingButton, BuyBoosterPopup, CoinFloater, CoinStorePopup,
                 CoinFloatHud, CountUpText, CurrencyCountTooltip, FulfillUnfulfilledAction, IAPBundleManager,
                 MultiPurchaseSuccessPopupView, OfferWallRewardPopup, PurchaseCompletePopup, StoreItemManager>();
}

} // namespace Vektal
