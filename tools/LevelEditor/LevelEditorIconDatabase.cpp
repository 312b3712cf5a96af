/*
 * Finds an icon by its key, first among the editor's own icons and then in the icon database it
 * refers to.
 */
#include "tools/LevelEditor/LevelEditorIconDatabase.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void LevelEditorIconDatabase::Describe(Fields<LevelEditorIconDatabase>& fields) {
    fields.Add("m_defaultIcon", &LevelEditorIconDatabase::m_defaultIcon);
    fields.Add("m_iconDatabase", &LevelEditorIconDatabase::m_iconDatabase);
    fields.Add("m_icons", &LevelEditorIconDatabase::m_icons);
}

Sprite LevelEditorIconDatabase::GetIcon(std::string_view key) const {
    // An empty key asks for no icon, so it gives an empty sprite without logging an error.
    if (key.empty()) {
        return {};
    }
    const Sprite* own = m_icons.Find(key);
    // An own entry wins even if its sprite is empty; the database is not asked then.
    Sprite icon = own != nullptr ? *own : m_iconDatabase->GetIcon(key);
    if (!icon) {
        Log::Error("Could not find icon for {}", key);
    }
    return icon;
}

void NeedLevelEditorIcon::Describe(Fields<NeedLevelEditorIcon>& fields) {
    fields.Add("m_iconKey", &NeedLevelEditorIcon::m_iconKey);
}

} // namespace Vektal
