/*
 * Looks boosters up by type and by unlock level, and reads their coin prices from the game
 * constants. OnLoaded builds both lookup maps from the loaded rows, so look-ups by type or level
 * find nothing until it has run. The price functions are static and need no rows: they share
 * PriceKey, which turns a booster into the name of its constant.
 */
#include "services/Catalogues/BoosterDatabase.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Strings.h"
#include "services/Constants/GameConstants.h"

namespace Vektal {

namespace {

std::string PriceKey(BoosterType booster) {
    // The constants know the dragonfly only by its other name.
    if (booster == BoosterType::DragonFly) {
        return GameConstants::Keys::StarShowerBoosterPrice;
    }
    // BoosterType::NPCUnlock, for example, is looked up as "BOOSTERPRICE_NPCUNLOCK", and its sale
    // price under the same key with "_SALE" added.
    return "BOOSTERPRICE_" + Strings::ToUpper(EnumName(booster));
}

} // namespace

void BoosterData::Describe(Fields<BoosterData>& fields) {
    fields.Add("boosterType", &BoosterData::boosterType);
    fields.Add("nameLocalizationId", &BoosterData::nameLocalizationId);
    fields.Add("descriptionLocalizationId", &BoosterData::descriptionLocalizationId);
    fields.Add("levelNumberCompletedToUnlock", &BoosterData::levelNumberCompletedToUnlock);
}

void BoosterDatabase::Describe(Fields<BoosterDatabase>& fields) {
    fields.Add("boosters", &BoosterDatabase::m_boosters);
}

const BoosterDatabase* BoosterDatabase::Instance() {
    return Resources::Load<BoosterDatabase>("Catalogues/BoosterDatabase");
}

int BoosterDatabase::GetCoinCost(BoosterType booster) {
    return GameConstants::TryGetInt(PriceKey(booster)).value_or(NoPrice);
}

int BoosterDatabase::GetCoinCostSale(BoosterType booster) {
    return GameConstants::TryGetInt(PriceKey(booster) + "_SALE").value_or(0);
}

void BoosterDatabase::OnLoaded(const Data& /*source*/) {
    for (const BoosterData& row : m_boosters) {
        if (row.boosterType != BoosterType::None) {
            m_boosterDictionary[row.boosterType] = row;
            // When two boosters open at one level, this map finds the one whose row comes later.
            m_boostersByUnlock[row.levelNumberCompletedToUnlock] = row.boosterType;
        }
    }
}

std::string BoosterDatabase::GetLocalizedName(BoosterType booster) const {
    return Localization::GetText(m_boosterDictionary.GetOr(booster).nameLocalizationId.id);
}

std::string BoosterDatabase::GetLocalizedDescription(BoosterType booster) const {
    return Localization::GetText(m_boosterDictionary.GetOr(booster).descriptionLocalizationId.id);
}

int BoosterDatabase::GetRequiredLevelToComplete(BoosterType booster) const {
    const BoosterData* row = m_boosterDictionary.Find(booster);
    return row != nullptr ? row->levelNumberCompletedToUnlock : -1;
}

bool BoosterDatabase::BoosterIsLocked(BoosterType booster, int highestLevelNumberCompleted) const {
    // The row has to be checked as well, because the -1 of a missing one would pass as unlocked: 0
    // is not below -1. With a required level of 12, a player at 11 is locked out and one at 12 is
    // not.
    return !HasBoosterData(booster) || highestLevelNumberCompleted < GetRequiredLevelToComplete(booster);
}

BoosterType BoosterDatabase::GetBoosterTypeByUnlockLevel(int unlockLevel) const {
    return m_boostersByUnlock.GetOr(unlockLevel, BoosterType::None);
}

// Boosters that share a level each add it, so a level can occur more than once.
std::vector<int> BoosterDatabase::GetRequiredLevelArrayForAllBoosters() const {
    std::vector<int> levels;
    for (const auto& [type, row] : m_boosterDictionary) {
        levels.push_back(row.levelNumberCompletedToUnlock);
    }
    return levels;
}

} // namespace Vektal
