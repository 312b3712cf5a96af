#pragma once

#include "engine/Util/TimeSpan.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace Vektal {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day, as ticks of 100 ns since 0001-01-01. The kind says which clock it was read from;
/// comparisons and differences ignore it. Arithmetic stops at the ends of the calendar. `Clock` tells the time.
///
/// Patterns are made of yyyy yy, M MM MMM MMMM, d dd ddd dddd, H HH, h hh tt, m mm, s ss, f (up to seven), zzz and
/// 'quoted' or \escaped text.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::string_view DefaultPattern = "MM/dd/yyyy HH:mm:ss";

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_ticks(std::clamp<int64_t>(ticks, 0, MaxTicks)), m_kind(kind) {}
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static int DaysInMonth(int year, int month);

    /// Reads the usual written forms: month/day/year, ISO 8601, HTTP dates, "1 May 2023 3:04 PM". A text with a zone
    /// gives local time; one without gives what is written, of unspecified kind.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads only what matches the pattern. Zones are treated as in `Parse`.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    /// The inverse of `ToIsoString`: as `Parse`, but a UTC text stays UTC.
    static std::optional<DateTime> ParseIso(std::string_view text);

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Vektal::DayOfWeek DayOfWeek() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    constexpr DateTime AddMilliseconds(double amount) const { return *this + TimeSpan::FromMilliseconds(amount); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    /// The same reading under another kind.
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(m_ticks, kind); }
    /// An unspecified time is taken as local.
    DateTime ToUniversalTime() const;
    /// An unspecified time is taken as UTC.
    DateTime ToLocalTime() const;
    /// Counted from 1970 on this value's own clock: convert to UTC first.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    std::string ToString(std::string_view pattern = DefaultPattern) const;
    /// "2023-05-01T10:00:00.25Z": every tick, no trailing zeros; "Z" for UTC, the offset for local time.
    std::string ToIsoString() const;
    /// "Mon, 01 May 2023 10:00:00 GMT"
    std::string ToHttpDate() const;

    constexpr bool operator==(DateTime other) const { return m_ticks == other.m_ticks; }
    constexpr auto operator<=>(DateTime other) const { return m_ticks <=> other.m_ticks; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr DateTime operator+(TimeSpan span) const {
        return DateTime(m_ticks + std::clamp(span.Ticks(), -MaxTicks, MaxTicks), m_kind);
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

/// A moment, with the offset from UTC at which it is shown. Compares by the moment.
class DateTimeOffset {
public:
    constexpr DateTimeOffset() = default;
    /// A UTC time gets offset zero, any other the device's offset.
    explicit DateTimeOffset(DateTime time);
    /// The moment at which a clock at that offset shows `wallTime`.
    constexpr DateTimeOffset(DateTime wallTime, TimeSpan offset)
        : m_utc((wallTime - offset).WithKind(DateTimeKind::Utc)), m_offset(offset) {}

    /// Reads what `DateTime::Parse` reads. A text without a zone is in the device's.
    static std::optional<DateTimeOffset> Parse(std::string_view text);

    constexpr DateTime UtcDateTime() const { return m_utc; }
    DateTime LocalDateTime() const { return m_utc.ToLocalTime(); }
    /// What a clock at this offset shows.
    constexpr DateTime WallTime() const { return (m_utc + m_offset).WithKind(DateTimeKind::Unspecified); }
    constexpr TimeSpan Offset() const { return m_offset; }
    constexpr DateTimeOffset ToOffset(TimeSpan offset) const { return {m_utc + offset, offset}; }

    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss zzz") const;
    std::string ToIsoString() const;

    constexpr bool operator==(DateTimeOffset other) const { return m_utc == other.m_utc; }
    constexpr auto operator<=>(DateTimeOffset other) const { return m_utc <=> other.m_utc; }
    constexpr TimeSpan operator-(DateTimeOffset other) const { return m_utc - other.m_utc; }
    constexpr DateTimeOffset operator+(TimeSpan span) const { return {WallTime() + span, m_offset}; }
    constexpr DateTimeOffset operator-(TimeSpan span) const { return *this + -span; }

private:
    DateTime m_utc{0, DateTimeKind::Utc};
    TimeSpan m_offset;
};

} // namespace Vektal
