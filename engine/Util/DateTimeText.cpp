// Writing and reading dates. Always in English and with the same separators, whatever the device's language.
#include "engine/Util/Clock.h"
#include "engine/Util/DateTime.h"
#include "engine/Util/Strings.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <span>
#include <stdexcept>

namespace Vektal {
namespace {

constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr size_t ShortNameLength = 3;
constexpr size_t FractionDigits = 7;
constexpr int HoursPerHalfDay = 12;
constexpr int LargestOffsetHours = 14;
constexpr int FirstTwoDigitYear = 1950;

/// A run of one pattern letter, or (with no letter) text that stands for itself.
struct PatternPiece {
    char letter = 0;
    std::string_view text;
};

std::vector<PatternPiece> SplitPattern(std::string_view pattern) {
    std::vector<PatternPiece> pieces;
    while (!pattern.empty()) {
        const char first = pattern.front();
        size_t length = 1;
        if (first == '\'') {
            length = std::min(pattern.find('\'', 1), pattern.size()) + 1;
            pieces.push_back({0, pattern.substr(1, length - 2)});
        } else if (first == '\\') {
            length = 2;
            pieces.push_back({0, pattern.substr(1, 1)});
        } else if (Strings::Contains("yMdHhmsftz", std::string_view(&first, 1))) {
            length = std::min(pattern.find_first_not_of(first), pattern.size());
            pieces.push_back({first, pattern.substr(0, length)});
        } else {
            pieces.push_back({0, pattern.substr(0, 1)});
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return pieces;
}

std::string FractionText(DateTime time) {
    return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond);
}

std::string OffsetText(TimeSpan offset) {
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::string WritePiece(const PatternPiece& piece, DateTime time, TimeSpan offset) {
    const size_t width = piece.text.size();
    const auto number = [width](int value) { return fmt::format("{:0{}}", value, width); };
    const auto name = [width](std::string_view full) {
        return std::string(width == ShortNameLength ? full.substr(0, width) : full);
    };
    switch (piece.letter) {
    case 'y':
        return number(width <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
        return width <= 2 ? number(time.Month()) : name(MonthNames[static_cast<size_t>(time.Month() - 1)]);
    case 'd':
        return width <= 2 ? number(time.Day()) : name(DayNames[static_cast<size_t>(time.DayOfWeek())]);
    case 'H':
        return number(time.Hour());
    case 'h':
        return number((time.Hour() + HoursPerHalfDay - 1) % HoursPerHalfDay + 1);
    case 'm':
        return number(time.Minute());
    case 's':
        return number(time.Second());
    case 'f':
        return FractionText(time).substr(0, width);
    case 't':
        return time.Hour() < HoursPerHalfDay ? "AM" : "PM";
    case 'z':
        return OffsetText(offset);
    default:
        return std::string(piece.text);
    }
}

std::string Write(DateTime time, TimeSpan offset, std::string_view pattern) {
    std::string text;
    for (const PatternPiece& piece : SplitPattern(pattern)) {
        text += WritePiece(piece, time, offset);
    }
    return text;
}

std::string WriteIsoWithoutZone(DateTime time) {
    std::string fraction = "." + FractionText(time);
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return Write(time, {}, "yyyy-MM-ddTHH:mm:ss") + fraction;
}

/// Collects the fields of one date from the front of a text. A step that does not match consumes nothing.
class DateReader {
public:
    explicit DateReader(std::string_view text) : m_rest(text) {}

    bool ReadPattern(std::string_view pattern) {
        const DateReader before = *this;
        for (const PatternPiece& piece : SplitPattern(pattern)) {
            if (!ReadPiece(piece)) {
                *this = before;
                return false;
            }
        }
        return true;
    }

    bool ReadFreeForm() {
        ReadAnyOf({"ddd"});
        Skip(", ");
        if (!ReadAnyOf({"yyyy-M-d", "yyyy/M/d", "yyyy.M.d", "M/d/yyyy", "M-d-yyyy", "M.d.yyyy", "M/d/yy", "d MMM yyyy",
                        "d-MMM-yyyy", "MMM d, yyyy", "MMM d yyyy"})) {
            return false;
        }
        Skip(", T");
        ReadAnyOf({"H:m:s.f", "H:m:s", "H:m"});
        Skip(" ");
        ReadAnyOf({"tt"});
        Skip(" ");
        ReadAnyOf({"zzz"});
        return true;
    }

    /// What is written, when all the text was used and such a date exists.
    std::optional<DateTime> WallTime() const {
        if (!m_rest.empty()) {
            return std::nullopt;
        }
        try {
            return DateTime(m_year, m_month, m_day, m_hour, m_minute, m_second) + m_fraction;
        } catch (const std::out_of_range&) {
            return std::nullopt;
        }
    }

    std::optional<DateTime> LocalIfZoned() const {
        const auto time = WallTime();
        return time && m_offset ? DateTimeOffset(*time, *m_offset).LocalDateTime() : time;
    }

    std::optional<TimeSpan> Offset() const { return m_offset; }

private:
    bool ReadAnyOf(std::initializer_list<std::string_view> patterns) {
        return std::ranges::any_of(patterns, [this](std::string_view pattern) { return ReadPattern(pattern); });
    }

    bool ReadPiece(const PatternPiece& piece) {
        const size_t width = piece.text.size();
        int weekday = 0;
        switch (piece.letter) {
        case 'y':
            return ReadYear(width);
        case 'M':
            return width <= 2 ? ReadNumber(m_month, width, 2) : ReadName(MonthNames, m_month);
        case 'd':
            return width <= 2 ? ReadNumber(m_day, width, 2) : ReadName(DayNames, weekday);
        case 'H':
        case 'h':
            return ReadNumber(m_hour, width, 2);
        case 'm':
            return ReadNumber(m_minute, width, 2);
        case 's':
            return ReadNumber(m_second, width, 2);
        case 'f':
            return ReadFraction();
        case 't':
            return ReadHalfDay();
        case 'z':
            return ReadZone();
        default:
            return ReadText(piece.text);
        }
    }

    void Skip(std::string_view characters) {
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(characters), m_rest.size()));
    }

    bool ReadText(std::string_view text) {
        if (!Strings::EqualsIgnoreCase(m_rest.substr(0, text.size()), text)) {
            return false;
        }
        m_rest.remove_prefix(text.size());
        return true;
    }

    size_t DigitsAhead() const { return std::min(m_rest.find_first_not_of("0123456789"), m_rest.size()); }

    bool ReadNumber(int& value, size_t fewestDigits, size_t mostDigits) {
        const size_t digits = std::min(DigitsAhead(), mostDigits);
        if (digits < fewestDigits) {
            return false;
        }
        value = Strings::ParseInt(m_rest.substr(0, digits)).value_or(0);
        m_rest.remove_prefix(digits);
        return true;
    }

    bool ReadYear(size_t width) {
        if (!ReadNumber(m_year, width, std::max<size_t>(width, 2))) {
            return false;
        }
        if (width <= 2) {
            m_year = FirstTwoDigitYear + (m_year + 100 - FirstTwoDigitYear % 100) % 100;
        }
        return true;
    }

    bool ReadName(std::span<const std::string_view> names, int& number) {
        const auto found = std::ranges::find_if(names, [this](std::string_view name) {
            return ReadText(name) || ReadText(name.substr(0, ShortNameLength));
        });
        number = static_cast<int>(found - names.begin()) + 1;
        return found != names.end();
    }

    bool ReadFraction() {
        const size_t count = DigitsAhead();
        std::string digits(m_rest.substr(0, count));
        digits.resize(FractionDigits, '0');
        m_fraction = TimeSpan(Strings::ParseLong(digits).value_or(0));
        m_rest.remove_prefix(count);
        return count > 0;
    }

    bool ReadHalfDay() {
        const bool afternoon = ReadText("PM");
        if (!afternoon && (m_hour > HoursPerHalfDay || !ReadText("AM"))) {
            return false;
        }
        if (m_hour <= HoursPerHalfDay) {
            m_hour = m_hour % HoursPerHalfDay + (afternoon ? HoursPerHalfDay : 0);
        }
        return true;
    }

    bool ReadZone() {
        if (ReadText("Z") || ReadText("GMT") || ReadText("UTC")) {
            m_offset = TimeSpan();
            return true;
        }
        const bool west = ReadText("-");
        int hours = 0;
        int minutes = 0;
        if ((!west && !ReadText("+")) || !ReadNumber(hours, 1, 2)) {
            return false;
        }
        Skip(":");
        ReadNumber(minutes, 2, 2);
        m_offset = west ? -TimeSpan(hours, minutes, 0) : TimeSpan(hours, minutes, 0);
        return hours <= LargestOffsetHours && minutes < 60;
    }

    std::string_view m_rest;
    int m_year = 1;
    int m_month = 1;
    int m_day = 1;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
    TimeSpan m_fraction;
    std::optional<TimeSpan> m_offset;
};

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Strings::TrimView(text);
    DateReader reader(text);
    return reader.ReadFreeForm() ? reader.LocalIfZoned() : std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    DateReader reader(text);
    return reader.ReadPattern(pattern) ? reader.LocalIfZoned() : std::nullopt;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    if (!text.ends_with('Z')) {
        return Parse(text);
    }
    const auto moment = DateTimeOffset::Parse(text);
    return moment ? std::optional(moment->UtcDateTime()) : std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern) const {
    return Write(*this, DateTimeOffset(*this).Offset(), pattern);
}

std::string DateTime::ToIsoString() const {
    if (m_kind == DateTimeKind::Local) {
        return DateTimeOffset(*this).ToIsoString();
    }
    return WriteIsoWithoutZone(*this) + (m_kind == DateTimeKind::Utc ? "Z" : "");
}

std::string DateTime::ToHttpDate() const {
    return Write(ToUniversalTime(), {}, "ddd, dd MMM yyyy HH:mm:ss 'GMT'");
}

std::optional<DateTimeOffset> DateTimeOffset::Parse(std::string_view text) {
    DateReader reader(Strings::TrimView(text));
    const auto time = reader.ReadFreeForm() ? reader.WallTime() : std::nullopt;
    if (!time) {
        return std::nullopt;
    }
    const auto offset = reader.Offset();
    return offset ? DateTimeOffset(*time, *offset) : DateTimeOffset(*time);
}

std::string DateTimeOffset::ToString(std::string_view pattern) const {
    return Write(WallTime(), m_offset, pattern);
}

std::string DateTimeOffset::ToIsoString() const {
    return WriteIsoWithoutZone(WallTime()) + OffsetText(m_offset);
}

} // namespace Vektal
