#pragma once

#include "engine/Util/DateTime.h"

namespace Vektal {

/// What the refill clock owes a player who is short of hearts.
struct HeartRefill {
    /// One for each whole period since `start`, as far as the `missing` ones go.
    static HeartRefill Due(DateTime start, DateTime now, TimeSpan period, int missing);

    int hearts = 0;
    /// Where the clock stands once they are given: the part of a period that has run stays counted.
    DateTime nextStart;
};

} // namespace Vektal
