#pragma once

#include "engine/Core/Math.h"

#include <string>

namespace Vektal {

/// One line of an atlas's index, such as "sprites.tsv".
struct AtlasLine {
    /// Throws `DataError` if it is broken.
    static AtlasLine Parse(std::string_view line);

    std::string id;
    std::string page;
    /// In fractions of the page, from its top left.
    Rect region;
    Vec2 size{0};
    Vec2 pivot{0};
    Vec4 border{0};
    bool tile = false;
    /// Never drawn larger than it first shows.
    bool still = false;
};

} // namespace Vektal
