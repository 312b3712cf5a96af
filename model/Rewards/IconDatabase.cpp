/*
 * Turns ids, coin amounts, streak levels and chest types into sprites. The specialised getters
 * only choose an id and hand it to the string `GetIcon`, so its lookup and its fallback serve them
 * too.
 */
#include "model/Rewards/IconDatabase.h"

#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

// Each limit belongs to the bigger heap: 1,999 coins show "CoinsTiny", 2,000 show
// "CoinsVerySmall", and 100,000 show "CoinsMedium".
constexpr int VerySmallHeapCoins = 2'000;
constexpr int SmallHeapCoins = 30'000;
constexpr int MediumHeapCoins = 100'000;
constexpr int HighestStreakLevel = 3;

const OrderedMap<ChestType, std::string_view> ChestIcons{
    {ChestType::Wood, "WoodChest"},       {ChestType::Silver, "SilverChest"}, {ChestType::Gold, "GoldChest"},
    {ChestType::Rainbow, "RainbowChest"}, {ChestType::Jeweled, "EventChest"}, {ChestType::Brusk1, "BruskChest"},
    {ChestType::Brusk2, "BruskChest"},    {ChestType::Brusk3, "BruskChest"},
};

} // namespace

void IconDatabase::Describe(Fields<IconDatabase>& fields) {
    fields.Add("icons", &IconDatabase::m_icons);
}

const IconDatabase* IconDatabase::Instance() {
    return Resources::Load<IconDatabase>("Catalogues/IconDatabase");
}

Sprite IconDatabase::GetIcon(std::string_view iconId) const {
    // An empty id would otherwise be sought as the bare folder "MissionItemSprites/".
    if (iconId.empty()) {
        return {};
    }
    const Sprite* listed = m_icons.Find(iconId);
    // Only a missing entry leads to the folder; a listed sprite is returned as it is.
    return listed != nullptr ? *listed : Sprite::Find(fmt::format("MissionItemSprites/{}", iconId));
}

Sprite IconDatabase::GetCoinIcon(int amount) const {
    if (amount < VerySmallHeapCoins) {
        return GetIcon("CoinsTiny");
    }
    if (amount < SmallHeapCoins) {
        return GetIcon("CoinsVerySmall");
    }
    return GetIcon(amount < MediumHeapCoins ? "CoinsSmall" : "CoinsMedium");
}

Sprite IconDatabase::GetIconForStreak(int streakLevel) const {
    // Levels 1 to 3 have a crown; 0 or 4 gives an empty sprite, not the nearest crown.
    const bool hasCrown = streakLevel >= 1 && streakLevel <= HighestStreakLevel;
    return hasCrown ? GetIcon(fmt::format("Streak{}Crown", streakLevel)) : Sprite();
}

Sprite IconDatabase::GetIconForChest(ChestType chestType) const {
    return GetIcon(ChestIcons.GetOr(chestType));
}

} // namespace Vektal
