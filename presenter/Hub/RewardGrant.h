#pragma once

#include "model/Hub/EconomyTables.h"

namespace Vektal {

/// Where coins came from, for analytics.
struct CoinOrigin {
    std::optional<std::string> productId = {};
    std::optional<std::string> chestPlacement = {};
    std::optional<std::string> chest = {};
};

/// Adds a booster, coins or another resource to the core player store. The caller saves, and then has the coins fly
/// into their counter on the map with `PlayerDataManager::ShowPendingCoins`. False for a kind that the store does not
/// count.
bool GrantReward(const MissionRewardData& kind, int amount, const CoinOrigin& origin = {});

} // namespace Vektal
