#pragma once

#include "engine/Util/DateTime.h"

namespace Vektal::DateTimeOffsetExtensions {

/// Seconds since 1970 began in UTC, with their fraction.
inline double ToEpochTime(DateTimeOffset moment) {
    return (moment.UtcDateTime() - DateTime::UnixEpoch()).TotalSeconds();
}

} // namespace Vektal::DateTimeOffsetExtensions
