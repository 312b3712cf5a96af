/*
 * Finds a picture by the last part of its id in a list that is loaded as a data asset. `GetSprite`
 * scans the list in order on each call, with `NameOf` cutting each id down to its name.
 */
#include "model/Village/BlimkThumbnailIconDatabase.h"

#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

// "Characters/Portraits/BruskBlimk" gives "BruskBlimk"; an id without a slash is its own name, and
// one that ends in a slash gives an empty name.
std::string_view NameOf(const Sprite& sprite) {
    const std::string_view id = sprite.Id();
    const auto slash = id.rfind('/');
    return slash == std::string_view::npos ? id : id.substr(slash + 1);
}

} // namespace

void BlimkThumbnailIconDatabase::Describe(Fields<BlimkThumbnailIconDatabase>& fields) {
    fields.Add("m_entries", &BlimkThumbnailIconDatabase::m_entries);
}

const BlimkThumbnailIconDatabase* BlimkThumbnailIconDatabase::Instance() {
    return Resources::Load<BlimkThumbnailIconDatabase>("Catalogues/BlimkThumbnailIconDatabase");
}

Sprite BlimkThumbnailIconDatabase::GetSprite(std::string_view id) const {
    if (id.empty()) {
        return {};
    }
    // The sprite itself is tested first, so an empty entry is skipped before its id is read.
    const auto found =
        std::ranges::find_if(m_entries, [&](const Sprite& sprite) { return sprite && NameOf(sprite) == id; });
    return found != m_entries.end() ? *found : Sprite();
}

} // namespace Vektal
