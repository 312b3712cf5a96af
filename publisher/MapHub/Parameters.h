#pragma once

#include "platform/Analytics/IAnalytics.h"

#include <concepts>

namespace Vektal {

/// Builds the parameters of one of the map hub's events.
class Parameters {
public:
    /// One value is stored as it is, and an empty optional is left out. Several become one text, joined by "_".
    template <class... Values>
    Parameters& Add(std::string_view key, const Values&... values) {
        return AddValues(key, {ToValue(values)...});
    }

    [[nodiscard]] const AnalyticsParameters& GetDictionary() const { return m_parameters; }

private:
    using Value = std::optional<AnalyticsValue>;

    static Value ToValue(std::string_view text) { return std::string(text); }
    static Value ToValue(std::same_as<bool> auto flag) { return flag; }
    static Value ToValue(std::signed_integral auto number) { return int64_t{number}; }
    static Value ToValue(std::floating_point auto number) { return double{number}; }
    template <class T>
    static Value ToValue(const std::optional<T>& value) {
        return value ? ToValue(*value) : std::nullopt;
    }

    Parameters& AddValues(std::string_view key, const std::vector<Value>& values);

    AnalyticsParameters m_parameters;
};

} // namespace Vektal
