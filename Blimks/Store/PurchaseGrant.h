#pragma once

#include "publisher/Purchasing/IPurchaseService.h"

#include <functional>

namespace Vektal {

class BlimksPlayerData;

/// Hands a paid product's goods to the collection record exactly once, whatever the store hands over again: the goods
/// and the transaction go into one save, and only then is the purchase confirmed.
namespace PurchaseGrant {

enum class Result {
    /// Granted, saved and confirmed.
    Granted,
    /// The record held this transaction already; confirmed without a second grant.
    GrantedBefore,
    /// The record could not be saved: it is as it was, and the purchase stays unconfirmed, to come again.
    NotSaved
};

/// `goods` puts them into the record, in memory only. The record is saved with a cloud sync, and `fulfil` runs unless
/// the save failed.
Result GrantAndFulfil(const Product& product, const std::function<void(BlimksPlayerData&)>& goods,
                      const FulfillAction& fulfil);

} // namespace PurchaseGrant

} // namespace Vektal
