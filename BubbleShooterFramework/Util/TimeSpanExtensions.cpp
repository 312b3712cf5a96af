/*
 * Formats time spans as short texts, either with localized unit names or as digits parted by
 * colons. The functions with units differ only in the unit they hand to FromUnit as the leading
 * one. The colon formats count their hours from the ticks, so whole days turn into hours instead
 * of vanishing.
 */
#include "BubbleShooterFramework/Util/TimeSpanExtensions.h"

#include "BubbleShooterFramework/Localization/Localization.h"

#include <fmt/format.h>

namespace Vektal::TimeSpanExtensions {

namespace {

// The values index both arrays in FromUnit, so the order here and there must stay the same.
enum Unit { Days, Hours, Minutes, Seconds };

/// That unit, and the next smaller one that is not zero.
std::string FromUnit(TimeSpan span, int first) {
    static constexpr std::array Abbreviations{"DaysAbbreviation", "HoursAbbreviation", "MinutesAbbreviation",
                                              "SecondsAbbreviation"};
    const std::array amounts{span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
    const auto part = [&](int unit) {
        return std::to_string(amounts.at(unit)) + Localization::GetText(Abbreviations.at(unit));
    };
    // Zero units in between are skipped: 3 days, 0 hours and 5 minutes give "3d 5m". The leading
    // unit is printed even when it is zero.
    for (int unit = first + 1; unit <= Seconds; ++unit) {
        if (amounts.at(unit) >= 1) {
            return part(first) + " " + part(unit);
        }
    }
    return part(first);
}

} // namespace

std::string ToPrettyString(TimeSpan span) {
    return ToAbbreviatedUnitsString(span);
}

std::string ToAbbreviatedUnitsString(TimeSpan span) {
    return FromUnit(span, span.Days() >= 1      ? Days
                          : span.Hours() >= 1   ? Hours
                          : span.Minutes() >= 1 ? Minutes
                                                : Seconds);
}

std::string DaysToPrettyString(TimeSpan span) {
    // Days lead whatever their amount, so five hours give "0d 5h".
    return FromUnit(span, Days);
}

std::string HoursToPrettyString(TimeSpan span) {
    return FromUnit(span, Hours);
}

std::string ToColonSeparatedString(TimeSpan span) {
    const std::int64_t hours = span.Ticks() / TimeSpan::TicksPerHour;
    return fmt::format("{}{:02}:{:02}", hours != 0 ? fmt::format("{}:", hours) : "", span.Minutes(), span.Seconds());
}

std::string ToCountdownString(TimeSpan span) {
    if (span <= TimeSpan()) {
        return "00:00:00";
    }
    const std::int64_t seconds = span.Ticks() / TimeSpan::TicksPerSecond;
    // Minutes are dropped here. One day and 30 minutes has no whole hour beside the day, so it
    // falls through to "24:30:00".
    if (span.Days() >= 1 && span.Hours() >= 1) {
        return fmt::format("{}{} {:02}{}", span.Days(), Localization::GetText("DaysAbbreviation"), span.Hours(),
                           Localization::GetText("HoursAbbreviation"));
    }
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace Vektal::TimeSpanExtensions
