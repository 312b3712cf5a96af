/*
 * Formats elapsed time as a ten-second band, or as "N/A" when the start lies in the future.
 */
#include "services/CloudServices/CirrexUtils.h"

#include "engine/Util/Clock.h"

namespace Vektal::CirrexUtils {

std::string GetElapsedTimeRange(DateTime startTime) {
    constexpr int64_t bandSeconds = 10;
    const TimeSpan elapsed = Clock::Now() - startTime;
    if (elapsed < TimeSpan::Zero()) {
        return "N/A";
    }
    // Integer division drops the remainder: 37 seconds give 3, then 30, so "[30, 40) seconds".
    const int64_t lower = elapsed.Ticks() / (bandSeconds * TimeSpan::TicksPerSecond) * bandSeconds;
    return fmt::format("[{}, {}) seconds", lower, lower + bandSeconds);
}

} // namespace Vektal::CirrexUtils
