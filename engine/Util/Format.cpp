#include "engine/Util/Format.h"

#include "engine/Util/Strings.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <cmath>

namespace Vektal {
namespace {

constexpr int MostDigits = 30;
constexpr size_t GroupSize = 3;

struct NumberLayout {
    size_t wholeDigits = 1;
    size_t fewestDecimals = 0;
    size_t mostDecimals = 0;
    bool grouped = false;
};

std::optional<NumberLayout> ParseLayout(std::string_view format) {
    if (format.empty()) {
        return std::nullopt;
    }
    if (format.find_first_not_of("0#,.") == std::string_view::npos) {
        const std::string_view whole = format.substr(0, format.find('.'));
        const std::string_view decimals = format.substr(std::min(whole.size() + 1, format.size()));
        return NumberLayout{static_cast<size_t>(std::ranges::count(whole, '0')), decimals.rfind('0') + 1,
                            decimals.size(), Strings::Contains(whole, ",")};
    }
    const std::string letter = Strings::ToUpper(format.substr(0, 1));
    const int usual = letter == "D" ? 1 : 2;
    const auto digits =
        static_cast<size_t>(std::clamp(Strings::ParseInt(format.substr(1)).value_or(usual), 0, MostDigits));
    if (letter == "D") {
        return NumberLayout{.wholeDigits = std::max<size_t>(digits, 1)};
    }
    if (letter == "N" || letter == "F") {
        return NumberLayout{1, digits, digits, letter == "N"};
    }
    return std::nullopt;
}

/// `plain` is the number as digits with an optional sign and point, already rounded.
std::string LayOut(std::string_view plain, const NumberLayout& layout, const NumberStyle& style) {
    const bool negative = plain.starts_with('-') && plain.find_first_of("123456789") != std::string_view::npos;
    const size_t point = std::min(plain.find('.'), plain.size());
    std::string whole = fmt::format("{:0>{}}", Strings::TrimStart(plain.substr(0, point), "-0"), layout.wholeDigits);
    for (size_t end = whole.size(); layout.grouped && end > GroupSize; end -= GroupSize) {
        whole.insert(end - GroupSize, style.groupSeparator);
    }
    const std::string decimals = fmt::format(
        "{:0<{}}", Strings::TrimEnd(plain.substr(std::min(point + 1, plain.size())), "0"), layout.fewestDecimals);
    return (negative ? "-" : "") + whole + (decimals.empty() ? "" : style.decimalSeparator + decimals);
}

/// `general` is the number's short text. Rounding starts from that, so that 2.675f rounds as it reads.
std::string WriteReal(const std::string& general, std::string_view format, const NumberStyle& style) {
    const auto layout = ParseLayout(format);
    const auto value = Strings::ParseDouble(general);
    if (!layout || !value) {
        return Strings::Replace(general, ".", style.decimalSeparator);
    }
    const double awayFromZero = std::nextafter(*value, *value * 2);
    return LayOut(fmt::format("{:.{}f}", awayFromZero, layout->mostDecimals), *layout, style);
}

/// The text for the inside of one pair of braces.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
    const size_t colon = place.find(':');
    const auto index = Strings::ParseInt(place.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) {
        return std::nullopt;
    }
    const std::string_view format = colon == std::string_view::npos ? "" : place.substr(colon + 1);
    return arguments[static_cast<size_t>(*index)].ToString(format, {});
}

} // namespace

std::optional<NumberStyle> NumberStyle::ForCulture(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(std::string(name).c_str());
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status) || std::string_view(locale.getISO3Language()).empty()) {
        return std::nullopt;
    }
    NumberStyle style{"", ""};
    symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(style.groupSeparator);
    symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(style.decimalSeparator);
    // Fonts often lack the narrow no-break space.
    style.groupSeparator = Strings::Replace(style.groupSeparator, "\u202F", "\u00A0");
    return style;
}

FormatArgument::FormatArgument(bool value) : m_value(Strings::FromBool(value)) {}

std::string FormatArgument::ToString(std::string_view format, const NumberStyle& style) const {
    if (const auto* integer = std::get_if<int64_t>(&m_value)) {
        return LayOut(std::to_string(*integer), ParseLayout(format).value_or(NumberLayout()), style);
    }
    if (const auto* single = std::get_if<float>(&m_value)) {
        return WriteReal(Strings::FromFloat(*single), format, style);
    }
    if (const auto* real = std::get_if<double>(&m_value)) {
        return WriteReal(Strings::FromDouble(*real), format, style);
    }
    if (const auto* time = std::get_if<DateTime>(&m_value)) {
        return time->ToString(format.empty() ? DateTime::DefaultPattern : format);
    }
    return std::get<std::string>(m_value);
}

std::string FormatNumber(const FormatArgument& number, std::string_view format, const NumberStyle& style) {
    return number.ToString(format, style);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const bool escaped = pattern.starts_with("{{") || pattern.starts_with("}}");
        const size_t close = !escaped && pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : FillPlace(pattern.substr(1, close - 1), arguments);
        if (filled) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            pattern.remove_prefix(escaped ? 2 : 1);
        }
    }
    return text;
}

} // namespace Vektal
