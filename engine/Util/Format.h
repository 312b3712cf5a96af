#pragma once

#include "engine/Util/DateTime.h"

#include <concepts>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Vektal {

/// How a culture writes numbers.
struct NumberStyle {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";

    /// For a name such as "de-DE". None for a culture that is not known.
    static std::optional<NumberStyle> ForCulture(std::string_view name);
};

/// One value for `Format`: a number, a text, a truth value or a date.
class FormatArgument {
public:
    template <std::integral Integer>
    FormatArgument(Integer value) : m_value(static_cast<int64_t>(value)) {}
    FormatArgument(bool value);
    FormatArgument(char value) : m_value(std::string(1, value)) {}
    FormatArgument(float value) : m_value(value) {}
    FormatArgument(double value) : m_value(value) {}
    FormatArgument(DateTime value) : m_value(value) {}
    FormatArgument(std::string value) : m_value(std::move(value)) {}
    FormatArgument(std::string_view value) : m_value(std::string(value)) {}
    FormatArgument(const char* value) : m_value(std::string(value)) {}

    std::string ToString(std::string_view format, const NumberStyle& style) const;

private:
    std::variant<int64_t, float, double, std::string, DateTime> m_value;
};

/// Writes a number as "D2" (at least two digits), "N0" (grouped, no decimals), "F1" (one decimal), a picture such as
/// "00", "0.0#" or "#,##0", or plainly for "". Halves round away from zero.
std::string FormatNumber(const FormatArgument& number, std::string_view format, const NumberStyle& style = {});

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the numbered places of a pattern that comes from data, such as a translated text: "{0} of {1:N0}". "{{" and
/// "}}" give braces. A place that is malformed or has no argument is left as it stands. For patterns in code, use fmt.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, std::vector<FormatArgument>{FormatArgument(arguments)...});
}

} // namespace Vektal
