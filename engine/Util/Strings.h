#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. None of them depends on the device's language.
namespace Vektal::Strings {

inline constexpr std::string_view Blanks = " \t\n\v\f\r";

enum class EmptyParts { Keep, Remove };

/// "a,,b" gives three parts and "" gives one, unless empty parts are removed.
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

std::string Trim(std::string_view text, std::string_view characters = Blanks);
std::string TrimStart(std::string_view text, std::string_view characters = Blanks);
std::string TrimEnd(std::string_view text, std::string_view characters = Blanks);
/// As `Trim`, pointing into the text.
std::string_view TrimView(std::string_view text, std::string_view characters = Blanks);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Letter by letter, for every script that has case: "é" becomes "É".
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Ignores the case of A to Z only: for keys and names in code.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::string_view WithoutByteOrderMark(std::string_view text);

/// The whole text must be the number; a sign and surrounding blanks are allowed. None when it does not fit the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
/// With a decimal point and an optional exponent. Only finite numbers.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// At most 7 significant digits for a float and 15 for a double, no trailing zeros: "50", "2.5", "1E+07".
std::string FromFloat(float value);
std::string FromDouble(double value);
/// "True" or "False".
std::string FromBool(bool value);

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
/// Also reads "+" as a space, as forms write it.
std::string UnescapeUrl(std::string_view text);

} // namespace Vektal::Strings
