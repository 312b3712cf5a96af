#pragma once

#include "engine/Data/Resources.h"
#include "engine/Render/Sprite.h"

namespace Vektal {

/// The thumbnails of characters and items, each found by its id: the last part of a picture's id names it, so
/// "Characters/Portraits/BruskBlimk" is the thumbnail of "BruskBlimk". The game's own is
/// "Catalogues/BlimkThumbnailIconDatabase".
class BlimkThumbnailIconDatabase : public DataAsset {
public:
    static void Describe(Fields<BlimkThumbnailIconDatabase>& fields);
    /// Null if the asset is missing.
    static const BlimkThumbnailIconDatabase* Instance();

    /// The first picture named `id`; empty for an empty id or one without a picture.
    [[nodiscard]] Sprite GetSprite(std::string_view id) const;

private:
    std::vector<Sprite> m_entries;
};

} // namespace Vektal
