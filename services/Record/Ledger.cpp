#include "services/Record/Ledger.h"

#include "engine/System/Device.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Saturating.h"
#include "engine/Util/Strings.h"

namespace Vektal::Ledgers {
namespace {

/// A fortune that wrapped round would show as nothing, and then be pardoned as a debt.
void AddTo(Ledger& ledger, const std::string& key, int64_t amount) {
    AddSaturating(ledger[key], amount);
}

} // namespace

std::string EarnedKey() {
    return Device::UniqueIdentifier() + "_earned";
}

std::string SpentKey() {
    return Device::UniqueIdentifier() + "_spent";
}

int Sum(const Ledger& ledger) {
    int64_t sum = 0;
    for (const auto& [id, amount] : ledger) {
        sum += amount;
    }
    return Saturated<int>(sum);
}

void Book(Ledger& ledger, int amount, std::string_view transactionId, std::string_view pardonSuffix) {
    if (amount == 0) {
        return;
    }
    if (const int sum = Sum(ledger); amount > 0 && sum < 0) {
        AddTo(ledger, std::to_string(Clock::UtcNow().Ticks()).append(pardonSuffix), -int64_t{sum});
    }
    if (transactionId.empty()) {
        AddTo(ledger, amount < 0 ? SpentKey() : EarnedKey(), amount);
    } else {
        AddTo(ledger, std::string(transactionId), amount);
    }
}

Ledger Merge(Ledger local, const Ledger& remote) {
    const std::string spentKey = SpentKey();
    for (const auto& [id, amount] : remote) {
        if (!local.TryAdd(id, amount)) {
            int& own = local.at(id);
            own = Strings::Contains(id, spentKey) ? std::min(own, amount) : std::max(own, amount);
        }
    }
    return local;
}

} // namespace Vektal::Ledgers
