#pragma once

#include "engine/Util/TimeSpan.h"

#include <string>

/// The texts of remaining times.
namespace Vektal::TimeSpanExtensions {

/// The two largest units that are not zero: "3d 5m", "5m 3s", "0s".
std::string ToPrettyString(TimeSpan span);
std::string ToAbbreviatedUnitsString(TimeSpan span);
std::string DaysToPrettyString(TimeSpan span);
std::string HoursToPrettyString(TimeSpan span);
/// "05:03", or "76:05:00" from an hour up.
std::string ToColonSeparatedString(TimeSpan span);
/// The countdown of timed offers, events and challenges: "4d 11h" with at least a whole day and a whole hour left,
/// else all the hours, minutes and seconds, "48:00:05"; "00:00:00" once nothing remains.
std::string ToCountdownString(TimeSpan span);

} // namespace Vektal::TimeSpanExtensions
