#pragma once

#include "engine/Core/OrderedMap.h"

#include <string>

namespace Vektal {

/// A currency as signed amounts by transaction id; the balance is their sum. Each device adds to two running totals of
/// its own, earned and spent, so the ledgers of several devices can be joined without counting anything twice. A total
/// that reaches the range of an entry goes on in a further entry of its own (`…_earned.2`, and so on).
using Ledger = OrderedMap<std::string, int>;

namespace Ledgers {

/// This device's running totals.
std::string EarnedKey();
std::string SpentKey();

/// May be negative; held within plus or minus the largest `int`, so that any debt it shows can be paid off.
int Sum(const Ledger& ledger);

/// Without a transaction id the amount goes to this device's totals. An earning first forgives the whole of any debt,
/// by entries whose ids end in `pardonSuffix`.
void Book(Ledger& ledger, int amount, std::string_view transactionId, std::string_view pardonSuffix);

/// Where both have an entry the amount further from zero holds: the larger of an earning, the more negative of a
/// spending, whichever device's it is.
Ledger Merge(Ledger local, const Ledger& remote);

} // namespace Ledgers
} // namespace Vektal
