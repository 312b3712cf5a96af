#include "Blimks/Store/BlimksPurchaseServiceInitializer.h"

#include "Blimks/Store/StoreItemManager.h"
#include "engine/Core/Scenes.h"

namespace Vektal {

void BlimksPurchaseServiceInitializer::CreateInstance() {
    if (!s_instance) {
        s_instance = Scenes::CreatePersistent<BlimksPurchaseServiceInitializer>("BlimksPurchaseServiceInitializer");
    }
}

std::vector<std::string> BlimksPurchaseServiceInitializer::Skus() const {
    return StoreItemManager::GetIAPSkus();
}

} // namespace Vektal
