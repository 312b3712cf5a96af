/*
 * Turns a sale into a reward, grants that reward within the purchase's save and reports how the
 * purchase ended. A caller builds the reward first, hands it to the grant with the store's fulfil
 * action, and reports afterwards, because the report needs to know whether the grant held.
 */
#include "Blimks/Store/Sales/SaleGoods.h"

#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Store/Sales/FlashSale.h"
#include "engine/Storage/Preferences.h"
#include "model/Store/SpecialSaleData.h"
#include "publisher/Analytics/Analytics.h"

namespace Vektal {

RewardData SaleGoods::FromSpecialSale(const SpecialSaleData& sale) {
    RewardData reward;
    for (const std::string& npc : sale.npcUnlock) {
        reward.boosters.emplace_back(BoosterType::NPCUnlock, 1, npc);
    }
    for (const auto& [type, amount] : sale.GetItemsFromSale()) {
        reward.boosters.emplace_back(type, amount);
    }
    return reward;
}

RewardData SaleGoods::FromFlashSale(const FlashSaleIAMData& sale) {
    RewardData reward;
    // A sale without coins gets no coin entry, so no reward of zero coins is listed.
    if (sale.coins > 0) {
        reward.boosters.emplace_back(BoosterType::CoinsSingle, sale.coins);
    }
    for (const auto& [type, amount] : sale.boosterRewards) {
        reward.boosters.emplace_back(type, amount);
    }
    return reward;
}

PurchaseGrant::Result SaleGoods::Grant(const Product& product, const RewardData& reward, const FulfillAction& fulfil,
                                       const std::function<void(BlimksPlayerData&)>& alsoNote) {
    RewardSystemService* rewards = RewardSystemService::Instance();
    if (rewards == nullptr) {
        // Without the service nothing could be granted: the purchase stays unconfirmed, to come again.
        return PurchaseGrant::Result::NotSaved;
    }
    return PurchaseGrant::GrantAndFulfil(
        product,
        [&](BlimksPlayerData& record) {
            rewards->UpdateRewardDataInInventory(reward, RewardSequenceType::IAP);
            // The note is optional, and calling an empty std::function would throw.
            if (alsoNote) {
                alsoNote(record);
            }
        },
        fulfil);
}

void SaleGoods::ReportResult(std::string_view productId, int coins, std::string_view placement, bool paid,
                             std::string_view countKey) {
    Halvex::Analytics::Store_Event(paid ? StoreEffectorEnum::PURCHASE : StoreEffectorEnum::FAIL, productId, coins,
                                   placement);
    // Only a paid result raises the count, and it is saved at once. A failed one is logged as FAIL
    // and leaves the count alone.
    if (paid) {
        Preferences::SetInt(countKey, Preferences::GetInt(countKey) + 1);
        Preferences::Save();
    }
}

} // namespace Vektal
