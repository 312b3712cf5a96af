/*
 * Makes the currency and inventory views and their sample feeder known to the registry.
 */
#include "engine/Core/Registry.h"
#include "presenter/Economy/EconomyViews.h"

namespace Vektal {

void RegisterEconomyViews(Registry& registry) {
    registry.Add<CurrencyItemView, CurrencyHudView, InventoryItemView, InventoryHudView, EconomyViewsSample>();
}

} // namespace Vektal
