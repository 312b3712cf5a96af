/*
 * Adds the component types of the shop page to the registry; PurchaseItem is represented only by
 * its two derived types.
 */
#include "engine/Core/Registry.h"
#include "presenter/Shop/FreeCoins.h"
#include "presenter/Shop/RewardItem.h"
#include "presenter/Shop/ShopStorePage.h"
#include "presenter/Shop/UIBundle.h"

namespace Vektal {

void RegisterShopPage(Registry& registry) {
    registry.Add<ShopStorePage, PurchaseBundle, PurchaseNoAds, RewardItem, RewardController, FreeCoins, UIBundle,
                 UIProduct, BundleRowsSample>();
}

} // namespace Vektal
