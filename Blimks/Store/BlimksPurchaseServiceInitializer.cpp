#include "Blimks/Store/BlimksPurchaseServiceInitializer.h"

#include "Blimks/Store/StoreItemManager.h"
#include "engine/Core/Scenes.h"
#include "publisher/Purchasing/PurchaseService.h"

namespace Vektal {

void BlimksPurchaseServiceInitializer::CreateInstance() {
    if (!s_instance) {
        s_instance = Scenes::CreatePersistent<BlimksPurchaseServiceInitializer>("BlimksPurchaseServiceInitializer");
        return;
    }
    // The product ids have come since the first start, which found none: the store need not wait for the next retry.
    if (!PurchaseService::Instance().PurchaseEnabled() && !StoreItemManager::GetIAPSkus().empty()) {
        PurchaseService::Instance().InitService(StoreItemManager::GetIAPSkus(), false, {}, s_instance.Get());
    }
}

std::vector<std::string> BlimksPurchaseServiceInitializer::Skus() const {
    return StoreItemManager::GetIAPSkus();
}

} // namespace Vektal
