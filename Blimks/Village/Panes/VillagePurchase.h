#pragma once

#include "model/Currency/Effectors.h"

#include <functional>
#include <string>

namespace Vektal {

/// One purchase in the village, made whole or not at all: the balance is checked, the price is taken, the goods are
/// given and the collection record is saved with a sync, all before it returns. Nothing else is saved between the
/// price and the goods, so whatever moment the game is stopped at, the record on the device holds both or neither.
/// A save that cannot be written leaves both in memory, and the save service writes them together later.
struct VillagePurchase {
    enum class Currency { Berries, Coins };

    Currency currency = Currency::Berries;
    int price = 0;
    /// Why the currency left, for the ledgers and analytics.
    BerryEffector berryEffector = BerryEffector::BLIMKPURCHASE;
    CoinEffector coinEffector = CoinEffector::BUYCOSTUME;
    /// The item's id, booked with the price.
    std::string details;

    /// Whether the balance holds the price. A price below 0 is never affordable.
    [[nodiscard]] bool CanAfford() const;
    /// False, with nothing changed, when the price is not affordable or there is no live record. Otherwise takes the
    /// price, calls `grant`, which only changes the record, and saves.
    bool Buy(const std::function<void()>& grant) const;
};

} // namespace Vektal
