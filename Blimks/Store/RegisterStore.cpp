/*
 * Makes the store known to the rest of the game: its components go into the registry, and the
 * level gets a way to open the coin store through the LevelStore interface. The level code thus
 * needs no knowledge of the flow controller.
 */
#include "Blimks/Level/LevelStore.h"
#include "Blimks/Store/BlimksPurchaseServiceInitializer.h"
#include "Blimks/Store/BuyBoosterPopup.h"
#include "Blimks/Store/CoinFloatHud.h"
#include "Blimks/Store/CoinStoreFlowController.h"
#include "Blimks/Store/CoinStorePopup.h"
#include "Blimks/Store/FulfillUnfulfilledAction.h"
#include "Blimks/Store/IAPBundleManager.h"
#include "Blimks/Store/PurchaseCompletePopup.h"
#include "Blimks/Store/StoreItemManager.h"
#include "Blimks/Store/StoreNotices.h"
#include "engine/Core/Registry.h"
#include "model/Rewards/IconDatabase.h"

namespace Vektal {

namespace {

class StoreOfTheLevel final : public LevelStore {
public:
    void OpenCoinStore() override {
        // The shared pointer lasts only for this statement, so each opening gets a controller of
        // its own.
        std::make_shared<CoinStoreFlowController>(nullptr)->StartFlow(IconDatabase::Instance(), ViewLocation::Normal);
    }
};

} // namespace

void RegisterStore(Registry& registry) {
    registry.Add<BlimksPurchaseServiceInitializer, BlimkPurchasingButton, BuyBoosterPopup, CoinFloater, CoinStorePopup,
                 CoinFloatHud, CountUpText, CurrencyCountTooltip, FulfillUnfulfilledAction, IAPBundleManager,
                 MultiPurchaseSuccessPopupView, OfferWallRewardPopup, PurchaseCompletePopup, StoreItemManager>();
    // The static is built on the first call and lives until the program ends, so the pointer
    // handed out stays valid.
    LevelStore::TellWhereItIs([]() -> LevelStore* {
        static StoreOfTheLevel store;
        return &store;
    });
}

} // namespace Vektal
