/*
 * Turns grants, spendings and store purchases into changes of the live record and events about
 * them. Grants go through BookCoins and BookBerries, which take the transaction id for the record
 * apart from the details for the reports; the Remove methods book a negated amount without an id.
 * Each change is booked before its events are raised, so a handler that asks for the balance finds
 * it already changed.
 */
#include "services/Saves/BlimkInventory.h"

#include "engine/Util/Saturating.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {
namespace {

/// Falling below it is an analytics event of its own.
constexpr int ComfortableCoins = 1000;

} // namespace

int BlimkInventory::GetCoinCount() {
    return BlimksSaveService::Record().GetCoins();
}

int BlimkInventory::GetBlimkBerryCount() {
    return BlimksSaveService::Record().GetBlimkBerries();
}

int BlimkInventory::AddCoins(int amount, CoinEffector effector, const std::string& transactionId, bool showFloater,
                             Vec2 position) {
    return BookCoins(amount, effector, transactionId, effector == CoinEffector::BUYCOINS ? transactionId : "",
                     showFloater, position);
}

// The count event carries the amount asked for, not a difference of two balances.
// CoinEffector::IGNORE holds back only the report of the cause; the count and balance events are
// raised all the same.
int BlimkInventory::BookCoins(int amount, CoinEffector effector, const std::string& transactionId,
                              const std::string& details, bool showFloater, Vec2 position) {
    BlimksSaveService::Record().AddCoins(amount, transactionId);
    CoinCountChanged.InvokeSafely(amount, GetCoinCount(), showFloater, position);
    if (effector != CoinEffector::IGNORE) {
        CoinsReported.InvokeSafely(effector, amount, details);
    }
    CoinBalanceReported.InvokeSafely();
    return GetCoinCount();
}

int BlimkInventory::RemoveCoins(int amount, CoinEffector effector, const std::string& details) {
    const int lowCoins = GameConstants::GetInt(ConstantKeys::LowCoinThreshold);
    const int before = GetCoinCount();
    // Saturates because a plain negation of the smallest int would overflow.
    const int change = SaturatingSubtract(0, amount);
    BlimksSaveService::Record().AddCoins(change);
    const int after = GetCoinCount();

    CoinCountChanged.InvokeSafely(change, after, false, {});
    if (effector != CoinEffector::IGNORE) {
        CoinsReported.InvokeSafely(effector, change, details);
    }
    // Reports the crossing alone: 1200 to 900 raises it, 900 to 800 does not. It carries the new
    // balance in place of an amount, and comes even when the cause is IGNORE.
    if (before >= ComfortableCoins && after < ComfortableCoins) {
        CoinsReported.InvokeSafely(CoinEffector::BELOW_1000, after, EnumName(effector));
    }
    // Landing on the threshold already counts as low: if it is 200, going from 250 to 200 asks for
    // the message and from 200 to 150 does not.
    if (before > lowCoins && after <= lowCoins) {
        MessageRequested.InvokeSafely("iam.lowCoinsReached");
    }
    CoinsSpent.InvokeSafely(amount);
    CoinBalanceReported.InvokeSafely();
    return GetCoinCount();
}

int BlimkInventory::AddBerries(int amount, BerryEffector effector, const std::string& transactionId,
                               bool showFloaters) {
    return BookBerries(amount, effector, transactionId, effector == BerryEffector::BUYBERRIES ? transactionId : "",
                       showFloaters);
}

int BlimkInventory::BookBerries(int amount, BerryEffector effector, const std::string& transactionId,
                                const std::string& details, bool showFloaters) {
    // Logged, not refused: a negative amount is still booked and announced.
    if (amount < 0) {
        Log::Error("AddBerries with effector {} is being used to remove Blimkberries.", EnumName(effector));
    }
    BlimksSaveService::Record().AddBlimkBerries(amount, transactionId);
    BlimkBerryCountChanged.InvokeSafely(amount, GetBlimkBerryCount(), showFloaters, {});
    if (effector != BerryEffector::IGNORE) {
        BerriesReported.InvokeSafely(effector, amount, details);
    }
    return GetBlimkBerryCount();
}

// Calls the Book methods directly, since AddCoins and AddBerries would report the transaction id
// as the details. An amount below 1 is skipped, so a purchase of coins alone raises no berry
// events.
void BlimkInventory::AddPurchase(int coins, int berries, const std::string& transactionId,
                                 const std::string& productId) {
    if (coins >= 1) {
        BookCoins(coins, CoinEffector::BUYCOINS, transactionId, productId, false, {});
    }
    if (berries >= 1) {
        BookBerries(berries, BerryEffector::BUYBERRIES, transactionId, productId, false);
    }
}

int BlimkInventory::RemoveBerries(int amount, BerryEffector effector, const std::string& details) {
    const int change = SaturatingSubtract(0, amount);
    BlimksSaveService::Record().AddBlimkBerries(change);
    BlimkBerryCountChanged.InvokeSafely(change, GetBlimkBerryCount(), false, {});
    if (effector != BerryEffector::IGNORE) {
        BerriesReported.InvokeSafely(effector, change, details);
    }
    BerryBalanceReported.InvokeSafely();
    return GetBlimkBerryCount();
}

} // namespace Vektal
