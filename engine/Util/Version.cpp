/*
 * Turns dotted text into four numbers and back, with -1 for a part that was not written: "1.2" is
 * read as 1, 2, -1, -1 and printed as "1.2" again.
 */
#include "engine/Util/Version.h"

#include "engine/Util/Strings.h"

#include <array>

namespace Vektal {

std::optional<Version> Version::Parse(std::string_view text) {
    const auto parts = Strings::Split(text, '.');
    std::array numbers{-1, -1, -1, -1};
    if (parts.size() < 2 || parts.size() > numbers.size()) {
        return std::nullopt;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        // An unreadable part becomes -1 and fails the same check as a negative one, which could
        // otherwise pass for an unwritten part.
        numbers[i] = Strings::ParseInt(parts[i]).value_or(-1);
        if (numbers[i] < 0) {
            return std::nullopt;
        }
    }
    return Version{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string Version::ToString() const {
    std::string text = std::to_string(major);
    for (const int number : {minor, build, revision}) {
        if (number >= 0) {
            text += "." + std::to_string(number);
        }
    }
    return text;
}

} // namespace Vektal
