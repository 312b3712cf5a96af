/*
 * Collects an event's parameters under unique keys, storing a single value with its type and
 * joining several into one text.
 */
#include "publisher/MapHub/Parameters.h"

#include "engine/Core/Log.h"
#include "engine/Util/Strings.h"

namespace Vektal {
namespace {

struct ToText {
    std::string operator()(int64_t number) const { return std::to_string(number); }
    std::string operator()(double number) const { return Strings::FromDouble(number); }
    std::string operator()(bool flag) const { return Strings::FromBool(flag); }
    std::string operator()(const std::string& text) const { return text; }
};

std::string Join(const std::vector<std::optional<AnalyticsValue>>& values) {
    std::string text;
    for (const auto& value : values) {
        if (!text.empty()) {
            // A gap after some text keeps its separator, so 3, nothing and 2 give "3__2" and the 2
            // stays third.
            text += '_';
        }
        if (value) {
            text += std::visit(ToText(), *value);
        }
    }
    return text;
}

} // namespace

Parameters& Parameters::AddValues(std::string_view key, const std::vector<Value>& values) {
    const Value value = values.size() == 1 ? values.front() : Join(values);
    // Only a single empty optional ends here; a joined text is stored even when it is empty.
    if (!value) {
        return *this;
    }
    if (std::ranges::find(m_parameters, key, &AnalyticsParameter::name) != m_parameters.end()) {
        // The first value stays and the later one is dropped.
        Log::Error("Error when adding analytic parameter: The key {} has already been added.", key);
    } else {
        m_parameters.push_back({std::string(key), *value});
    }
    return *this;
}

} // namespace Vektal
