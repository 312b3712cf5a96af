/*
 * Registers the village's and the coin store's video buttons as components.
 */
#include "Blimks/Village/Ads/RewardedAdFreeCoins.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterVillageAds(Registry& registry) {
    registry.Add<RewardedAdFreeCoins, RewardedAdFreeCoinsShop>();
}

} // namespace Vektal
