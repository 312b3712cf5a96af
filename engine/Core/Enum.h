#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Gives an enumeration its names, for scene data, saves and the log. Write it after the enumeration, at namespace
/// scope, or as `friend DESCRIBE_ENUM(...)` inside the class that holds it.
#define DESCRIBE_ENUM(Type, ...)                                                                                       \
    inline const ::Vektal::EnumTable& EnumTableOf(Type) {                                                              \
        using enum Type;                                                                                               \
        static const ::Vektal::EnumTable table(#__VA_ARGS__, std::initializer_list<Type>{__VA_ARGS__});                \
        return table;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace Vektal {

/// The names and values of one enumeration, in the order they were listed.
class EnumTable {
public:
    template <class E>
    EnumTable(std::string_view names, std::initializer_list<E> values) : m_names(SplitNames(names)) {
        for (const E value : values) {
            m_values.push_back(static_cast<long long>(value));
        }
    }

    [[nodiscard]] std::string Name(long long value) const;
    [[nodiscard]] std::optional<long long> Parse(std::string_view name, bool ignoreCase) const;
    [[nodiscard]] const std::vector<std::string>& Names() const { return m_names; }
    [[nodiscard]] const std::vector<long long>& Values() const { return m_values; }

private:
    static std::vector<std::string> SplitNames(std::string_view names);

    std::vector<std::string> m_names;
    std::vector<long long> m_values;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

/// A value without a name gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).Name(static_cast<long long>(value));
}

/// Takes a name or a number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto value = EnumTableOf(E{}).Parse(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const long long value : EnumTableOf(E{}).Values()) {
        values.push_back(static_cast<E>(value));
    }
    return values;
}

} // namespace Vektal
