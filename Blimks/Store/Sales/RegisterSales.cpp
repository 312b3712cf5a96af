#include "Blimks/Store/Sales/FlashSale.h"
#include "Blimks/Store/Sales/FlashSalePopup.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterSales(Registry& registry) {
    registry.Add<IAMSaleManager, CheckActiveFlashSaleAction, FlashSalePopup>();
}

} // namespace Vektal
