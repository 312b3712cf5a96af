#include "engine/Render/AtlasLine.h"

#include "engine/Data/Data.h"

#include <fmt/core.h>

#include <sstream>

namespace Vektal {

AtlasLine AtlasLine::Parse(std::string_view line) {
    std::istringstream cells{std::string(line)};
    AtlasLine read;
    Vec2 pageSize;
    Vec2 corner;
    Vec2 texels;
    std::getline(cells, read.id, '\t');
    std::getline(cells, read.page, '\t');
    cells >> pageSize.x >> pageSize.y >> corner.x >> corner.y >> texels.x >> texels.y >> read.size.x >> read.size.y >>
        read.pivot.x >> read.pivot.y >> read.border.x >> read.border.y >> read.border.z >> read.border.w >> read.tile;
    if (!cells) {
        throw DataError(fmt::format("The atlas index is broken at {}", read.id));
    }
    // An index made before pictures could be still has no such column, as in a bundle downloaded then.
    if (!(cells >> read.still)) {
        read.still = false;
    }
    read.region = {corner / pageSize, (corner + texels) / pageSize};
    return read;
}

} // namespace Vektal
