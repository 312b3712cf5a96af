/*
 * Answers the timing and version questions of events: when a table date falls in UTC, whether a
 * window is open, how much is left, and whether the app is new enough. Missing or unreadable input
 * travels as an empty optional. Apart from the server's clock and the device's clock, results
 * depend only on the arguments.
 */
#include "model/Events/EventTime.h"

#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Util/TimeSpanExtensions.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"

#include <fmt/format.h>

#include <vector>

namespace Vektal::EventTime {

namespace {

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t dot = text.find('.', begin);
        // At the last part `dot` is `npos`, which makes `substr` take the rest. An empty part, as
        // in "1..2", is no number and rejects the whole text.
        const auto part = Strings::ParseInt(text.substr(begin, dot == std::string_view::npos ? dot : dot - begin));
        if (!part || *part < 0) {
            return std::nullopt;
        }
        parts.push_back(*part);
        if (dot == std::string_view::npos) {
            break;
        }
        begin = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) {
        return std::nullopt;
    }
    return parts;
}

} // namespace

std::optional<DateTime> ParseTableDate(std::string_view text) {
    auto date = DateTime::ParseExact(text, DateTime::DefaultPattern);
    if (!date) {
        date = DateTime::Parse(text);
    }
    if (!date) {
        return std::nullopt;
    }
    // The table's text carries local time, so it is marked as such before the conversion; callers
    // receive UTC.
    return date->WithKind(DateTimeKind::Local).ToUniversalTime();
}

std::optional<DateTime> ServerNow() {
    if (!ServerTime::IsServerTimeFetched()) {
        return std::nullopt;
    }
    return ServerTime::GetCurrentServerDateTime().WithKind(DateTimeKind::Utc);
}

bool IsInWindow(DateTime start, int hourDuration, DateTime now) {
    // The start belongs to the window and the end does not: 2 hours from 10:00 include 10:00 but
    // not 12:00.
    return start <= now && now < start.AddHours(hourDuration);
}

std::optional<TimeSpan> Remaining(DateTime end, DateTime now) {
    const TimeSpan left = end - now;
    // Nothing is left at the very end, which agrees with the open end of `IsInWindow`.
    return left > TimeSpan() ? std::optional(left) : std::nullopt;
}

std::string CountdownText(std::optional<TimeSpan> span) {
    return span ? TimeSpanExtensions::ToCountdownString(*span) : "00:00:00";
}

bool IsValidDateTime(std::optional<DateTime> start, std::optional<DateTime> end, int maxDays) {
    return IsValidDateTime(start, end, maxDays, Clock::Now());
}

bool IsValidDateTime(std::optional<DateTime> start, std::optional<DateTime> end, int maxDays, DateTime localNow) {
    if (!start || !end) {
        return false;
    }
    // True until the end has passed, provided that the start is at most `maxDays` ahead: with 7,
    // an event starting in 5 days passes and one in 8 does not. Comparing ticks leaves the kind of
    // the dates out of it.
    return localNow.Ticks() <= end->Ticks() && localNow.AddDays(maxDays).Ticks() >= start->Ticks();
}

// A blank requirement admits every app, while an unreadable one admits none. An app version that
// is blank or unreadable counts as 0.0.0.
bool MeetsVersionRequirement(std::string_view minVersion, std::string_view appVersion) {
    const std::string required = Strings::Trim(minVersion);
    if (required.empty()) {
        return true;
    }
    const auto minimum = ParseVersion(required);
    if (!minimum) {
        return false;
    }
    const std::string trimmed = Strings::Trim(appVersion);
    const std::vector<int> app = ParseVersion(trimmed.empty() ? "0.0.0" : trimmed).value_or(std::vector<int>{0, 0, 0});
    for (std::size_t index = 0; index < std::max(app.size(), minimum->size()); ++index) {
        // A part that is not written ranks below 0, so app 1.2 does not meet 1.2.0, while app
        // 1.2.0 meets 1.2. The first difference decides.
        const int mine = index < app.size() ? app[index] : -1;
        const int theirs = index < minimum->size() ? (*minimum)[index] : -1;
        if (mine != theirs) {
            return mine > theirs;
        }
    }
    return true;
}

} // namespace Vektal::EventTime
