/*
 * Parses, writes and looks into JSON without exceptions for bad text. Parsing first scans the raw
 * text for its depth, so that a value nested too deep is never built.
 */
#include "engine/Util/Json.h"

template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace Vektal {
namespace {

/// Copying and writing a value recurse, so unbounded depth would let a download overflow the stack.
constexpr int DeepestNesting = 128;
constexpr int IndentWidth = 2;

bool IsNestedTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t at = 0; at < text.size() && depth <= DeepestNesting; ++at) {
        const char c = text[at];
        // Brackets inside a string do not count, so "[[[" as a text adds no depth.
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Steps over the escaped character; otherwise the quote in \" would seem to end the
            // string.
            at += c == '\\' ? 1 : 0;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > DeepestNesting;
}

} // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsNestedTooDeep(text)) {
        return std::nullopt;
    }
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return std::optional<Json>(std::in_place, std::move(json));
}

std::string ToJsonText(const Json& json, JsonStyle style) {
    return json.dump(style == JsonStyle::Indented ? IndentWidth : -1, ' ', style == JsonStyle::Ascii,
                     Json::error_handler_t::replace);
}

const Json& Member(const Json& object, std::string_view name) {
    // Static, so that the returned reference outlives the call. A lookup in this null finds
    // nothing and gives it again.
    static const Json Null;
    const auto found = object.find(std::string(name));
    return found == object.end() ? Null : *found;
}

} // namespace Vektal
