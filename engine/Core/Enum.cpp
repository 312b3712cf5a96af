/*
 * Translates between enumeration values and their names through two parallel lists, in which one
 * index holds a name and its value.
 */
#include "engine/Core/Enum.h"

#include <algorithm>
#include <charconv>

namespace Vektal {

// Where two names share a value, the one listed first is given.
std::string EnumTable::Name(long long value) const {
    const auto found = std::ranges::find(m_values, value);
    return found == m_values.end() ? std::to_string(value) : m_names[found - m_values.begin()];
}

std::optional<long long> EnumTable::Parse(std::string_view name, bool ignoreCase) const {
    const auto sameLetter = [&](unsigned char a, unsigned char b) {
        return ignoreCase ? std::tolower(a) == std::tolower(b) : a == b;
    };
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (std::ranges::equal(m_names[i], name, sameLetter)) {
            return m_values[i];
        }
    }
    // Listed names are tried before numbers. The whole text must be a number: "12" and "-3" are
    // taken, "12x" is not.
    long long number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() ? std::optional(number) : std::nullopt;
}

std::vector<std::string> EnumTable::SplitNames(std::string_view names) {
    std::vector<std::string> split(1);
    for (const char letter : names) {
        if (letter == ',') {
            split.emplace_back();
        } else if (letter == ':') {
            // A colon drops what was gathered so far, which strips qualifiers: "Color::Red,
            // Color::Blue" gives "Red" and "Blue".
            split.back().clear();
        } else if (letter != ' ') {
            split.back() += letter;
        }
    }
    return split;
}

} // namespace Vektal
