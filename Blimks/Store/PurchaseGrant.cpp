/*
 * Ties a store transaction to the player's record. GrantAndFulfil passes GrantOnce three steps
 * (put in the goods, save, undo) and turns its outcome into a Result. The purchase is confirmed
 * through `fulfil` last, and not at all when the goods could not be saved.
 */
#include "Blimks/Store/PurchaseGrant.h"

#include "engine/Core/Log.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

PurchaseGrant::Result PurchaseGrant::GrantAndFulfil(const Product& product,
                                                    const std::function<void(BlimksPlayerData&)>& goods,
                                                    const FulfillAction& fulfil) {
    // Without a save service neither `goods` nor `fulfil` is called, so the store can offer the
    // purchase again.
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (saves == nullptr) {
        Log::Warning("The goods of {} have no record to go to; the purchase stays unconfirmed", product.id);
        return Result::NotSaved;
    }
    BlimksPlayerData& record = saves->GetPlayerData();
    // A full copy, since `goods` may change any part of the record. It must be made before
    // GrantOnce, because `goods` writes through the reference above.
    const BlimksPlayerData before = record;
    using Outcome = GrantedTransactions::Outcome;
    const Outcome outcome =
        record.grantedTransactions.GrantOnce(product.transactionId, {.goods = [&] { goods(record); },
                                                                     .save = [&] { return saves->Save(true); },
                                                                     .undo =
                                                                         [&] {
                                                                             // Keep the list of granted transactions of
                                                                             // the record as it now is.
                                                                             record = before;
                                                                         }});
    if (outcome == Outcome::NotSaved) {
        Log::Warning("The goods of {} cannot be saved; the purchase stays unconfirmed and comes again", product.id);
        return Result::NotSaved;
    }
    if (outcome == Outcome::GrantedBefore) {
        Log::Info("The transaction {} of {} was granted before", product.transactionId, product.id);
    }
    // A transaction granted before is confirmed here as well, or the store would keep handing it
    // over. The test is needed because calling an empty std::function throws.
    if (fulfil) {
        fulfil();
    }
    return outcome == Outcome::Granted ? Result::Granted : Result::GrantedBefore;
}

} // namespace Vektal
