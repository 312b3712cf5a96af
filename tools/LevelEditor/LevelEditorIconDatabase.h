#pragma once

#include "engine/Core/Node.h"
#include "model/Rewards/IconDatabase.h"

namespace Vektal {

/// The pictures of the paint tools, by key. What it lacks it takes from the game's icons.
class LevelEditorIconDatabase : public BaseIconDatabase {
public:
    static void Describe(Fields<LevelEditorIconDatabase>& fields);

    /// Logs an error for a key that has none.
    [[nodiscard]] Sprite GetIcon(std::string_view key) const override;
    [[nodiscard]] Sprite GetDefaultIcon() const { return m_defaultIcon; }

private:
    Sprite m_defaultIcon;
    Ref<IconDatabase> m_iconDatabase;
    OrderedMap<std::string, Sprite> m_icons;
};

class INeedLevelEditorIcon {
public:
    virtual ~INeedLevelEditorIcon() = default;
    [[nodiscard]] virtual const std::string& IconKey() const = 0;
};

/// Names an icon for a node that is no paint tool.
class NeedLevelEditorIcon : public Component, public INeedLevelEditorIcon {
public:
    static void Describe(Fields<NeedLevelEditorIcon>& fields);

    [[nodiscard]] const std::string& IconKey() const override { return m_iconKey; }

private:
    std::string m_iconKey;
};

} // namespace Vektal
