/*
 * Looks up a theme's picture by its id in a list that is filled from data.
 */
#include "BubbleShooterFramework/Widgets/ThemeDatabase.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void ThemeData::Describe(Fields<ThemeData>& fields) {
    fields.Add("id", &ThemeData::id);
    fields.Add("screen", &ThemeData::screen);
}

void ThemeDatabase::Describe(Fields<ThemeDatabase>& fields) {
    fields.Add("m_entries", &ThemeDatabase::m_entries);
}

Sprite ThemeDatabase::GetSprite(std::string_view id) const {
    // The first of several entries with one id wins. An empty id is refused even if an entry has
    // one.
    const auto entry = std::ranges::find(m_entries, id, &ThemeData::id);
    return id.empty() || entry == m_entries.end() ? Sprite() : entry->screen;
}

} // namespace Vektal
