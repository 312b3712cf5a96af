#pragma once

#include "engine/Data/Resources.h"
#include "engine/Render/Sprite.h"
#include "model/Rewards/BoosterType.h"
#include "model/Rewards/RewardTypes.h"

namespace Vektal {

/// Any catalogue of pictures by id.
class BaseIconDatabase : public DataAsset {
public:
    /// Empty if there is none.
    [[nodiscard]] virtual Sprite GetIcon(std::string_view iconId) const = 0;
};

/// The pictures of rewards, boosters, chests and crowns. An id that it lacks is sought under "MissionItemSprites/".
class IconDatabase : public BaseIconDatabase {
public:
    static void Describe(Fields<IconDatabase>& fields);
    /// The game's own, "Catalogues/IconDatabase".
    static const IconDatabase* Instance();

    [[nodiscard]] Sprite GetIcon(std::string_view iconId) const override;
    [[nodiscard]] virtual Sprite GetIcon(BoosterType booster) const { return GetIcon(EnumName(booster)); }
    /// A bigger heap for a bigger amount.
    [[nodiscard]] Sprite GetCoinIcon(int amount) const;
    [[nodiscard]] Sprite GetIconForStreak(int streakLevel) const;
    [[nodiscard]] Sprite GetIconForChest(ChestType chestType) const;

private:
    OrderedMap<std::string, Sprite> m_icons;
};

} // namespace Vektal
