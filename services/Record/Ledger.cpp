#include "services/Record/Ledger.h"

#include "engine/System/Device.h"
#include "engine/Util/Clock.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Vektal::Ledgers {
namespace {

/// Entries and balances stay within plus or minus this, so that any debt the balance shows can be paid off by one
/// entry of the opposite sign.
constexpr int64_t Bound = std::numeric_limits<int>::max();

int64_t ExactSum(const Ledger& ledger) {
    int64_t sum = 0;
    for (const auto& [id, amount] : ledger) {
        sum += amount;
    }
    return sum;
}

/// The entries of one running total: `key`, then `key.2`, `key.3` and so on once each is full. Each only ever grows
/// away from zero, so that joining two devices' ledgers, which keeps the larger of each, loses nothing.
std::string Continuation(std::string_view key, int index) {
    std::string id(key);
    if (index > 1) {
        id.append(".").append(std::to_string(index));
    }
    return id;
}

/// Adds `amount` to the entries named by `idOf(1)`, `idOf(2)`, ..., filling each to the bound before going on.
template <typename IdOf>
void AddToTotal(Ledger& ledger, int64_t amount, const IdOf& idOf) {
    for (int index = 1; amount != 0; ++index) {
        int& entry = ledger[idOf(index)];
        const int64_t room = amount > 0 ? Bound - entry : -Bound - entry;
        const int64_t part = amount > 0 ? std::clamp<int64_t>(room, 0, amount) : std::clamp<int64_t>(room, amount, 0);
        entry = static_cast<int>(entry + part);
        amount -= part;
    }
}

} // namespace

std::string EarnedKey() {
    return Device::UniqueIdentifier() + "_earned";
}

std::string SpentKey() {
    return Device::UniqueIdentifier() + "_spent";
}

int Sum(const Ledger& ledger) {
    return static_cast<int>(std::clamp(ExactSum(ledger), -Bound, Bound));
}

void Book(Ledger& ledger, int amount, std::string_view transactionId, std::string_view pardonSuffix) {
    if (amount == 0) {
        return;
    }
    if (const int64_t sum = ExactSum(ledger); amount > 0 && sum < 0) {
        const std::string stamp = std::to_string(Clock::UtcNow().Ticks());
        AddToTotal(ledger, -sum, [&](int index) { return Continuation(stamp, index).append(pardonSuffix); });
    }
    if (transactionId.empty()) {
        const std::string total = amount < 0 ? SpentKey() : EarnedKey();
        AddToTotal(ledger, amount, [&](int index) { return Continuation(total, index); });
    } else {
        int& entry = ledger[std::string(transactionId)];
        entry = static_cast<int>(std::clamp(int64_t{entry} + amount, -Bound, Bound));
    }
}

Ledger Merge(Ledger local, const Ledger& remote) {
    for (const auto& [id, amount] : remote) {
        if (!local.TryAdd(id, amount)) {
            // Every entry only grows away from zero, so the copy further from it is the later one: the more negative
            // of any device's spending, not only of this one's, whose older copy would otherwise give back what the
            // other device spent since.
            int& own = local.at(id);
            if (std::abs(int64_t{amount}) > std::abs(int64_t{own})) {
                own = amount;
            }
        }
    }
    return local;
}

} // namespace Vektal::Ledgers
