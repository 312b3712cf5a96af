#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Vektal {

/// Two to four dotted numbers. A number that is not written is -1, so 1.2 comes before 1.2.0.
struct Version {
    int major = 0;
    int minor = 0;
    int build = -1;
    int revision = -1;

    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

} // namespace Vektal
