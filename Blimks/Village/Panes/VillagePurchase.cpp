/*
 * Checks a price against the berry or coin balance and carries out a purchase: charge, grant, then
 * save.
 */
#include "Blimks/Village/Panes/VillagePurchase.h"

#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

bool VillagePurchase::CanAfford() const {
    // A negative price would pass the comparison below even with an empty balance.
    if (price < 0) {
        return false;
    }
    return (currency == Currency::Berries ? BlimkInventory::GetBlimkBerryCount() : BlimkInventory::GetCoinCount()) >=
           price;
}

bool VillagePurchase::Buy(const std::function<void()>& grant) const {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (saves == nullptr || !CanAfford()) {
        return false;
    }
    if (currency == Currency::Berries) {
        BlimkInventory::RemoveBerries(price, berryEffector, details);
    } else {
        BlimkInventory::RemoveCoins(price, coinEffector, details);
    }
    if (grant) {
        grant();
    }
    // Saved last, so that the charge and what was granted go into the same save.
    saves->Save(true);
    return true;
}

} // namespace Vektal
