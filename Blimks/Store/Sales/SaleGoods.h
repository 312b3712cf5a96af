#pragma once

#include "Blimks/Store/PurchaseGrant.h"
#include "model/Rewards/RewardData.h"

namespace Vektal {

struct FlashSaleIAMData;
struct SpecialSaleData;

/// What the sales give, and their grant: the goods, and what the sale notes in the record, go into one save before
/// the purchase is confirmed.
namespace SaleGoods {

/// One character tuple per `npcUnlock` id, then the sale's goods in their order. No costumes.
[[nodiscard]] RewardData FromSpecialSale(const SpecialSaleData& sale);
/// The coins, then the boosters.
[[nodiscard]] RewardData FromFlashSale(const FlashSaleIAMData& sale);

/// `alsoNote` runs on the record after the goods, inside the same save.
PurchaseGrant::Result Grant(const Product& product, const RewardData& reward, const FulfillAction& fulfil,
                            const std::function<void(BlimksPlayerData&)>& alsoNote = {});

/// Logs the store's answer under that placement, and counts a sale's purchase in the key-value store.
void ReportResult(std::string_view productId, int coins, std::string_view placement, bool paid,
                  std::string_view countKey);

} // namespace SaleGoods

} // namespace Vektal
