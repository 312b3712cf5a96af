/*
 * Divides the time that has run by the refill period to find the hearts earned and the clock's new
 * start.
 */
#include "services/Hearts/HeartRefill.h"

namespace Vektal {

HeartRefill HeartRefill::Due(DateTime start, DateTime now, TimeSpan period, int missing) {
    if (missing <= 0 || period <= TimeSpan::Zero()) {
        return {0, start};
    }
    // A clock set back gives a negative quotient, which counts as 0 periods.
    const int64_t periods = std::max<int64_t>((now - start).Ticks() / period.Ticks(), 0);
    if (periods >= missing) {
        return {missing, now};
    }
    // With a period of 30 minutes, a start at 12:00, now 13:10 and 5 missing, this gives 2 hearts
    // and a new start of 13:00. With 2 missing, the branch above sets it to 13:10.
    return {static_cast<int>(periods), start + TimeSpan(periods * period.Ticks())};
}

} // namespace Vektal
