/*
 * Pays one reward into the player's store and picks the route by its kind. A reward whose id is
 * already a key among the boosters goes to stock, coins go through `GrantCoins` and are then
 * reported to analytics, and the rest is offered to `AddToStock`.
 */
#include "presenter/Hub/RewardGrant.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Scenes.h"
#include "engine/Util/Saturating.h"
#include "presenter/Hub/HubNavigation.h"
#include "presenter/Panels/CoinsPanelController.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "services/PlayerStore/InventoryKeys.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

void GrantCoins(PlayerDataManager& player, int amount) {
    if (Scenes::ActiveName() != HubNavigation::GameplayScene) {
        // The credit is immediate in both cases. Outside gameplay the amount is also kept as
        // pending for the later animation, while in gameplay the visible counters are updated here
        // and nothing is left pending.
        AddSaturating(player.amountCoinsPending, amount);
        player.CreditCoins(amount);
        return;
    }
    player.CreditCoins(amount);
    for (auto* counter : Scenes::FindComponents<CoinsPanelController>()) {
        counter->UpdateCoinsAmount(Localization::ConvertInt(player.CoinsAmount()), false);
    }
}

} // namespace

bool GrantReward(const MissionRewardData& kind, int amount, const CoinOrigin& origin) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    if (player.PlayerInventory.boosters.contains(kind.rewardId)) {
        player.AddToStock(kind.rewardId, amount);
    } else if (kind.IsCoins()) {
        GrantCoins(player, amount);
        AnalyticsManager::SendEvent_EarnVirtualCurrency(InventoryKeys::Coins, amount, origin.productId, {},
                                                        player.CurrentPlayerLevel, origin.chestPlacement, origin.chest);
    } else {
        // Only here can the result be false, since the other two kinds are known to the store.
        return player.AddToStock(kind.rewardId, amount);
    }
    return true;
}

} // namespace Vektal
