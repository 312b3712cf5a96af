#include "presenter/Hub/RewardGrant.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Scenes.h"
#include "presenter/Hub/HubNavigation.h"
#include "presenter/Panels/CoinsPanelController.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "services/PlayerStore/InventoryKeys.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

void GrantCoins(PlayerDataManager& player, int amount) {
    if (Scenes::ActiveName() != HubNavigation::GameplayScene) {
        player.amountCoinsPending += amount;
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
    if (int* boosters = player.PlayerInventory.boosters.Find(kind.rewardId)) {
        *boosters += amount;
    } else if (kind.IsCoins()) {
        GrantCoins(player, amount);
        AnalyticsManager::SendEvent_EarnVirtualCurrency(InventoryKeys::Coins, amount, origin.productId, {},
                                                        player.CurrentPlayerLevel, origin.chestPlacement, origin.chest);
    } else if (int* resource = player.PlayerInventory.resources.Find(kind.rewardId)) {
        *resource += amount;
    } else {
        return false;
    }
    return true;
}

} // namespace Vektal
