/*
 * Compares the price of one configured product with the points in the player's record to decide
 * whether ads go on. AddToLifetimePoints raises the total and IsAdShown reads it, while the
 * product id, the switch and the prices are looked up on each call.
 */
#include "publisher/Ads/AdFreeManager.h"

#include "publisher/Ads/Advertising.h"
#include "publisher/Purchasing/PurchaseService.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Constants/GameConstantsUtils.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

AdFreeManager& AdFreeManager::GetInstance() {
    [[clang::no_destroy]] static AdFreeManager instance;
    return instance;
}

std::string AdFreeManager::FreeProductId() {
    const std::string sku = GameConstants::TryGetString(ConstantKeys::AdFreeLifetimePurchaseSku).value_or("");
    // An empty name stays empty, since the prefix alone would pass the callers' empty checks as a
    // product id.
    return sku.empty() ? "" : GameConstantsUtils::ProductIdPrefix() + sku;
}

bool AdFreeManager::IsActive() const {
    return GameConstants::GetInt(ConstantKeys::AdFreeIsEnabled) == 1;
}

// AdLimits::CheckBanner refuses the banner on false once the rule is active. That includes the
// early exits: purchases off, no product named, or the interstitial minimum level not reached.
bool AdFreeManager::IsAdShown() const {
    const IPurchaseService& purchases = PurchaseService::Instance();
    if (!purchases.PurchaseEnabled()) {
        return false;
    }
    const std::string product = FreeProductId();
    if (product.empty() || !Halvex::Advertising::IsInterstitialMinimumLevelReached()) {
        return false;
    }
    // A store that does not know the product gives no price to reach, so ads go on.
    const Product* freeProduct = purchases.GetProductData(product);
    const BlimksSaveService* saves = BlimksSaveService::Instance();
    // Ads stop once the total equals the price. With a price of 9.99, a total of 4.99 keeps them
    // and a single purchase of 9.99 ends them; the same float cast on both sides makes that
    // equality exact.
    return freeProduct == nullptr || saves == nullptr ||
           static_cast<float>(freeProduct->localizedPrice) > saves->Record().adFreePointsAccumulated;
}

std::optional<std::string> AdFreeManager::GetFreePriceLimit() const {
    const IPurchaseService& purchases = PurchaseService::Instance();
    const std::string product = FreeProductId();
    if (!purchases.PurchaseEnabled() || product.empty()) {
        return std::string();
    }
    return purchases.GetProductPrice(product);
}

// An unknown product or a missing save service adds nothing. Each call adds the price again, so it
// must run once per purchase.
void AdFreeManager::AddToLifetimePoints(std::string_view sku) const {
    const IPurchaseService& purchases = PurchaseService::Instance();
    const Product* product = purchases.PurchaseEnabled() ? purchases.GetProductData(sku) : nullptr;
    if (BlimksSaveService* saves = BlimksSaveService::Instance(); product != nullptr && saves != nullptr) {
        saves->GetPlayerData().adFreePointsAccumulated += static_cast<float>(product->localizedPrice);
    }
}

} // namespace Vektal
