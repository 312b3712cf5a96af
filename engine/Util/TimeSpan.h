/*
 * Holds a duration as one signed 64-bit tick count, on which the operators and comparisons work
 * directly. The factories that take a `double` go through `Scaled`, which rounds and caps, while
 * the constructors take their numbers as they come. Reading goes two ways: the clock parts split
 * the count by remainder and division, and the totals divide the whole count as a `double`.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Vektal {

/// A length of time in ticks of 100 ns. May be negative.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    // The parts are not held to clock ranges: (0, 90, 0) equals (1, 30, 0). The constants make
    // each product 64-bit, so 100 hours, 3.6e12 ticks, fit although they exceed an `int`.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromDays(double days) { return Scaled(days, TicksPerDay); }
    static constexpr TimeSpan FromHours(double hours) { return Scaled(hours, TicksPerHour); }
    static constexpr TimeSpan FromMinutes(double minutes) { return Scaled(minutes, TicksPerMinute); }
    static constexpr TimeSpan FromSeconds(double seconds) { return Scaled(seconds, TicksPerSecond); }
    static constexpr TimeSpan FromMilliseconds(double amount) { return Scaled(amount, TicksPerMillisecond); }

    constexpr int64_t Ticks() const { return m_ticks; }

    /// The parts as a clock would show them: 26 hours are 1 day and 2 hours.
    constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    // Division and remainder truncate toward zero, so a negative span has negative parts: minus 90
    // minutes reads as -1 hour and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(m_ticks % TicksPerDay / TicksPerHour); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks % TicksPerHour / TicksPerMinute); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks % TicksPerMinute / TicksPerSecond); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks % TicksPerSecond / TicksPerMillisecond); }

    constexpr double TotalDays() const { return In(TicksPerDay); }
    constexpr double TotalHours() const { return In(TicksPerHour); }
    constexpr double TotalMinutes() const { return In(TicksPerMinute); }
    constexpr double TotalSeconds() const { return In(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    /// Longer than the whole calendar, yet small enough that adding it to any date cannot overflow.
    static constexpr double LongestTicks = 4e18;

    /// Saturates, because amounts come from downloaded tables. Not-a-number gives zero.
    static constexpr TimeSpan Scaled(double amount, int64_t ticksPerUnit) {
        const double ticks = amount * static_cast<double>(ticksPerUnit);
        if (ticks >= 0) {
            // The cap comes before the cast, because converting a `double` beyond the range of
            // `int64_t` is undefined. Adding 0.5 turns truncation into rounding: 1.7 ticks become
            // 2.
            return TimeSpan(static_cast<int64_t>(ticks < LongestTicks ? ticks + 0.5 : LongestTicks));
        }
        // Mirroring rounds negative amounts like positive ones, so -1.7 ticks become -2.
        // Not-a-number fails both comparisons and ends here.
        return ticks < 0 ? -Scaled(-amount, ticksPerUnit) : TimeSpan();
    }

    constexpr double In(int64_t ticksPerUnit) const {
        return static_cast<double>(m_ticks) / static_cast<double>(ticksPerUnit);
    }

    int64_t m_ticks = 0;
};

} // namespace Vektal
