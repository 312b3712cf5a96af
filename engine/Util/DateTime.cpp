#include "engine/Util/DateTime.h"

#include "engine/Util/Clock.h"

#include <chrono>
#include <stdexcept>

namespace Vektal {
namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr int MonthsPerYear = 12;
constexpr int DaysPerWeek = 7;
constexpr int64_t UnixEpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

chrono::year_month_day CalendarDate(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - UnixEpochDay));
}

bool Within(int value, int first, int last) {
    return value >= first && value <= last;
}

DateTime FromUnix(int64_t amount, int64_t ticksPerUnit) {
    const int64_t limit = DateTime::MaxTicks / ticksPerUnit;
    return DateTime::UnixEpoch() + TimeSpan(std::clamp(amount, -limit, limit) * ticksPerUnit);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : m_kind(kind) {
    if (!Within(year, 1, LastYear) || !Within(month, 1, MonthsPerYear) || !Within(day, 1, DaysInMonth(year, month)) ||
        !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
        throw std::out_of_range("No such date or time");
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    m_ticks = (date.time_since_epoch().count() + UnixEpochDay) * TimeSpan::TicksPerDay +
              TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return FromUnix(seconds, TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return FromUnix(milliseconds, TimeSpan::TicksPerMillisecond);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(m_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // The calendar begins on a Monday.
    return static_cast<Vektal::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % DaysPerWeek);
}

DateTime DateTime::AddMonths(int months) const {
    const int64_t index = int64_t{Year()} * MonthsPerYear + Month() - 1 + months;
    const auto year = static_cast<int>(index / MonthsPerYear);
    if (!Within(year, 1, LastYear)) {
        return DateTime(year < 1 ? 0 : MaxTicks, m_kind);
    }
    const auto month = static_cast<int>(index % MonthsPerYear) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(m_kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
    return AddMonths(std::clamp(years, -LastYear, LastYear) * MonthsPerYear);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset depends on the very moment that is sought; a first guess lands on the right side of a clock change.
    const DateTime guess = *this - Clock::UtcOffsetAt(*this);
    return (*this - Clock::UtcOffsetAt(guess)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return m_kind == DateTimeKind::Local ? *this : (*this + Clock::UtcOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

int64_t DateTime::ToUnixSeconds() const {
    return m_ticks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return m_ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTimeOffset::DateTimeOffset(DateTime time)
    : m_utc(time.ToUniversalTime()),
      m_offset(time.Kind() == DateTimeKind::Utc ? TimeSpan() : Clock::UtcOffsetAt(m_utc)) {}

} // namespace Vektal
