/*
 * Works on UTF-8 text: splitting, trimming, changing case, parsing and writing values, and
 * escaping for URLs. The parsers share one strict template that trims blanks and gives nothing
 * unless the whole text is a finite number. Case changes decode the text to code points and encode
 * it again, whereas comparison without case folds ASCII only and works on bytes.
 */
#include "engine/Util/Strings.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Vektal::Strings {
namespace {

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Maps one code point to one, so the number of characters never changes: "ß" stays "ß" in upper
// case. The length in bytes can change.
std::string MapCase(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string codePoints = ToCodePoints(text);
    for (char32_t& codePoint : codePoints) {
        codePoint = static_cast<char32_t>(map(static_cast<UChar32>(codePoint)));
    }
    return FromCodePoints(codePoints);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = TrimView(text);
    // `from_chars` takes no leading plus, so it is dropped here. "+-5" keeps its plus and fails,
    // where it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Refuses an empty text, a value out of range, leftovers as in "12abc", and the words "inf"
    // and "nan", which `from_chars` accepts for floating-point types.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

// Cuts off one part per round. With `Keep`, "a,,b" gives "a", "" and "b", and an empty text gives
// one empty part.
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    for (;;) {
        // An empty separator would match at every position without moving on, so the whole text
        // becomes a single part.
        const size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep) {
            parts.emplace_back(part);
        }
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::to_string(fmt::join(parts, separator));
}

std::string Trim(std::string_view text, std::string_view characters) {
    return std::string(TrimView(text, characters));
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When every character is to be trimmed the search gives `npos`, which `min` turns into the
    // full length; the result is empty.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    // When nothing is left to keep, `npos` + 1 wraps round to 0, which gives an empty text.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string_view TrimView(std::string_view text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

bool IsBlank(std::string_view text) {
    return TrimView(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` leaves the text unchanged, as splitting then finds no separator.
    return Join(Split(text, from), to);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, u_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCase(text, u_tolower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Texts that differ in case only outside ASCII, such as "É" and "é", are not equal.
    return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (size_t at = 0; at < text.size();) {
        UChar32 codePoint = 0;
        // Moves `at` past one code point. Malformed bytes become U+FFFD, so decoding never fails,
        // but such bytes do not survive the way there and back.
        U8_NEXT_OR_FFFD(text.data(), at, text.size(), codePoint);
        codePoints += static_cast<char32_t>(codePoint);
    }
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        std::array<uint8_t, U8_MAX_LENGTH> bytes{};
        size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, codePoint);
        text.append(bytes.begin(), bytes.begin() + length);
    }
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = TrimView(text);
    if (EqualsIgnoreCase(text, "true")) {
        return true;
    }
    // Only the two words count, in any case: "1" or "yes" gives nothing.
    return EqualsIgnoreCase(text, "false") ? std::optional(false) : std::nullopt;
}

std::string FromFloat(float value) {
    // Seven significant digits, with an exponent for large values: 0.1f gives "0.1" and 12345678
    // gives "1.234568E+07".
    return fmt::format("{:.7G}", value);
}

std::string FromDouble(double value) {
    // Fifteen digits hide the rounding noise of a double: 0.1 + 0.2 gives "0.3".
    return fmt::format("{:.15G}", value);
}

std::string FromBool(bool value) {
    return value ? "True" : "False";
}

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view Unreserved = "abcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        // Lowered only for the search, so one alphabet covers both cases; the character itself is
        // added as it is.
        if (Unreserved.find(AsciiLower(c)) != std::string_view::npos) {
            escaped += c;
        } else {
            // Works byte by byte, so "é" becomes "%C3%A9". The cast keeps bytes above 127 from
            // being formatted as negative numbers.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        uint8_t byte = 0;
        const char* const digits = text.data() + at + 1;
        // Both digits must exist and be hexadecimal. A percent sign without them, as in "5%" or
        // "%4x", is kept as it stands.
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            at += 2;
        } else {
            // A plus is read as a blank, as in form data. `EscapeUrl` writes a real plus as "%2B",
            // so its output comes back unchanged.
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

} // namespace Vektal::Strings
