#pragma once

#include "engine/Util/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// Compiled once, in Json.cpp.
extern template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace Vektal {

/// None for text that is not JSON or is nested absurdly deep. Never throws.
std::optional<Json> ParseJson(std::string_view text);

enum class JsonStyle {
    Compact,
    /// Compact, with everything outside ASCII written as an escape.
    Ascii,
    Indented
};

/// Bytes that are not valid UTF-8 are replaced. Never throws.
std::string ToJsonText(const Json& json, JsonStyle style = JsonStyle::Compact);

/// The member of that name, or null when there is none or `object` is no object. Calls can be nested.
const Json& Member(const Json& object, std::string_view name);

} // namespace Vektal
