#pragma once

#include "engine/Data/Resources.h"
#include "engine/Render/Sprite.h"

namespace Vektal {

struct ThemeData {
    static void Describe(Fields<ThemeData>& fields);

    std::string id;
    Sprite screen;
};

/// The title's picture for each seasonal theme.
class ThemeDatabase : public DataAsset {
public:
    static void Describe(Fields<ThemeDatabase>& fields);

    /// Empty for an empty or unknown id.
    [[nodiscard]] Sprite GetSprite(std::string_view id) const;

private:
    std::vector<ThemeData> m_entries;
};

} // namespace Vektal
