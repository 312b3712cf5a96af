#pragma once

#include "engine/Util/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vektal {

/// The clock and the dates that every timed event shares.
///
/// Tables write their dates as "MM/dd/yyyy HH:mm:ss" (any form that `DateTime::Parse` reads is taken too), meant as the
/// wall clock of the player's device: an event that starts at 10:00 starts at 10:00 wherever the player lives. Windows
/// are [start, start + hours) and are held against the server's clock, which the player cannot set; until the server's
/// time is known no event starts or ends.
namespace EventTime {

/// The table's date, read as the device's wall-clock time and turned into UTC; none when it cannot be read.
[[nodiscard]] std::optional<DateTime> ParseTableDate(std::string_view text);

/// The server's UTC now; none until it has been fetched in this run.
[[nodiscard]] std::optional<DateTime> ServerNow();

/// Whether [start, start + hours) holds `now`.
[[nodiscard]] bool IsInWindow(DateTime start, int hourDuration, DateTime now);

/// From `now` to `end`; none when that is zero or less.
[[nodiscard]] std::optional<TimeSpan> Remaining(DateTime end, DateTime now);

/// The shared countdown, "4d 11h" or "HH:MM:SS" (`TimeSpanExtensions::ToCountdownString`); "00:00:00" without a span.
[[nodiscard]] std::string CountdownText(std::optional<TimeSpan> span);

/// The calendar's window test: both dates are there, the device's local now is not after `end`, and now plus `maxDays`
/// days is not before `start`. The values are compared as they stand, whatever their zone.
[[nodiscard]] bool IsValidDateTime(std::optional<DateTime> start, std::optional<DateTime> end, int maxDays);
[[nodiscard]] bool IsValidDateTime(std::optional<DateTime> start, std::optional<DateTime> end, int maxDays,
                                   DateTime localNow);

/// Whether `appVersion` is at least `minVersion`. An empty minimum passes; an unreadable one fails. Versions are two to
/// four numbers joined by dots, compared part by part, a missing part below any present one. An empty or unreadable
/// app version counts as 0.0.0.
[[nodiscard]] bool MeetsVersionRequirement(std::string_view minVersion, std::string_view appVersion);

} // namespace EventTime

} // namespace Vektal
