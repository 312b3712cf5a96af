#pragma once

#include "engine/Util/Json.h"

namespace Vektal::Halvex {

/// A member of any type as text: a string as it stands, anything else as JSON. For source files only.
inline std::optional<std::string> FindJsonText(const Json& object, std::string_view name) {
    const Json& member = Member(object, name);
    if (member.is_null()) {
        return std::nullopt;
    }
    return member.is_string() ? member.get<std::string>() : ToJsonText(member);
}

} // namespace Vektal::Halvex
