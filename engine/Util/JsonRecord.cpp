/*
 * Converts single JSON values for the record reader, mostly by turning them into text and parsing
 * that, which is how 5 and "5" come to read alike. Each conversion returns whether it worked and
 * leaves the target as it was if not.
 */
#include "engine/Util/JsonRecord.h"

#include "engine/Core/Log.h"
#include "engine/Util/Strings.h"

#include <fmt/format.h>

namespace Vektal {
namespace {

template <class T>
bool Take(const std::optional<T>& parsed, T& value) {
    value = parsed.value_or(value);
    return parsed.has_value();
}

/// A text as it is, a number or truth value as it is written, anything else as nothing.
std::string TextOf(const Json& json) {
    if (json.is_string()) {
        return json.get<std::string>();
    }
    return json.is_number() || json.is_boolean() ? ToJsonText(json) : "";
}

} // namespace

double JsonDetail::Widen(float value) {
    // 0.1f becomes the text "0.1" and then the double nearest to that. Infinity and not-a-number
    // do not parse, so they are written as 0.
    return Strings::ParseDouble(fmt::to_string(value)).value_or(0);
}

void JsonReader::WarnOfSkipped() const {
    for (const std::string& name : m_skipped) {
        Log::Warning("Attempting to recover from serialization error: skipped {}", name);
    }
}

bool JsonReader::ReadScalar(const Json& json, bool& value) {
    // Any number but zero is true; a text must spell out the truth value.
    return Take(json.is_number() ? std::optional(json != 0) : Strings::ParseBool(TextOf(json)), value);
}

bool JsonReader::ReadScalar(const Json& json, int64_t& value) {
    // Writers that know only doubles give whole numbers as 3.0 or 6.38E+17.
    const std::string text = json.is_number_float() ? fmt::format("{:.0f}", json.get<double>()) : TextOf(json);
    return Take(Strings::ParseLong(text), value);
}

bool JsonReader::ReadScalar(const Json& json, float& value) {
    return Take(Strings::ParseFloat(TextOf(json)), value);
}

bool JsonReader::ReadScalar(const Json& json, double& value) {
    return Take(Strings::ParseDouble(TextOf(json)), value);
}

bool JsonReader::ReadScalar(const Json& json, std::string& value) {
    // Null counts as no structure and has an empty text, so it empties the value; only arrays and
    // objects are refused.
    return !json.is_structured() && Assign(TextOf(json), value);
}

bool JsonReader::ReadScalar(const Json& json, DateTime& value) {
    return Take(DateTime::ParseIso(TextOf(json)), value);
}

bool JsonReader::ReadScalar(const Json& json, DateTimeOffset& value) {
    return Take(DateTimeOffset::Parse(TextOf(json)), value);
}

} // namespace Vektal
