/*
 * Indexes the catalogue's two lists by id when the asset is loaded, then answers lookups from the
 * indexes and filtered queries by walking the lists. The indexes hold pointers to the records and
 * views of their ids, so the lists must not grow, shrink or be reordered after `OnLoaded`. Results
 * that are pointers lead into the same lists. Lookups by id find nothing until `OnLoaded` has run.
 */
#include "model/Village/BlimkDatabase.h"

#include "engine/Data/Fields.h"
#include "engine/Util/Random.h"
#include "model/Player/LevelProgress.h"

namespace Vektal {

void BlimkDatabase::Describe(Fields<BlimkDatabase>& fields) {
    fields.Add("blimkDataCollection", &BlimkDatabase::m_blimkDataCollection);
    fields.Add("decorationDataCollection", &BlimkDatabase::m_decorationDataCollection);
    fields.Add("DefaultMaleBlimkAnimationData", &BlimkDatabase::DefaultMaleBlimkAnimationData);
    fields.Add("DefaultFemaleBlimkAnimationData", &BlimkDatabase::DefaultFemaleBlimkAnimationData);
    fields.Add("SharedDecorationData", &BlimkDatabase::SharedDecorationData);
}

const BlimkDatabase* BlimkDatabase::Instance() {
    return Resources::Load<BlimkDatabase>("Catalogues/NpcDatabase");
}

void BlimkDatabase::OnLoaded(const Data& source) {
    // Bound by reference on purpose: a copy would leave the index pointing at a record that ends
    // with the loop step.
    for (const BlimkData& blimk : m_blimkDataCollection) {
        if (!m_blimkDictionary.emplace(blimk.id, &blimk).second) {
            source.Fail(fmt::format("the character '{}' is listed twice", blimk.id));
        }
    }
    for (const DecorationData& decoration : m_decorationDataCollection) {
        // A repeated decoration is only logged. `emplace` keeps the first, so lookups find that
        // one, while the queries that walk the list still meet both.
        if (!m_decorationDictionary.emplace(decoration.id, &decoration).second) {
            Log::Error("[BlimkDatabase] Repeated decoration detected in the database!! : {}", decoration.id);
        }
    }
}

const BlimkData* BlimkDatabase::TryGetBlimkData(std::string_view id) const {
    const auto found = m_blimkDictionary.find(id);
    return found != m_blimkDictionary.end() ? found->second : nullptr;
}

const DecorationData* BlimkDatabase::TryGetDecorationData(std::string_view id) const {
    const auto found = m_decorationDictionary.find(id);
    return found != m_decorationDictionary.end() ? found->second : nullptr;
}

const BasePlaceableData* BlimkDatabase::TryGetBasePlaceableData(std::string_view id) const {
    // Characters come first, so an id that is in both lists means the character; `GetNpcType`
    // tests in the same order and agrees.
    if (const BlimkData* blimk = TryGetBlimkData(id)) {
        return blimk;
    }
    return TryGetDecorationData(id);
}

const BasePlaceableData& BlimkDatabase::GetBasePlaceableData(std::string_view id) const {
    // Static, so that the returned reference outlives the call. Every unknown id shares this one
    // record, and a caller who must notice a miss needs `TryGetBasePlaceableData`.
    static const BasePlaceableData unknown;
    const BasePlaceableData* found = TryGetBasePlaceableData(id);
    return found != nullptr ? *found : unknown;
}

NpcType BlimkDatabase::GetNpcType(std::string_view id) const {
    if (HasBlimkData(id)) {
        return NpcType::BLIMK;
    }
    return HasDecorationData(id) ? NpcType::DECORATION : NpcType::OTHER;
}

const BlimkData* BlimkDatabase::GetRandomBlimk(RandomSource& random, bool onlyRainbowChestables,
                                               const std::vector<std::string>& excludedList) const {
    std::vector<const BlimkData*> candidates;
    for (const BlimkData& blimk : m_blimkDataCollection) {
        // A character with an empty id is left out only when there is a list of exclusions;
        // without one it can be drawn.
        const bool isExcluded =
            !excludedList.empty() && (blimk.id.empty() || std::ranges::count(excludedList, blimk.id) > 0);
        if (!isExcluded && (blimk.isRainbowChestable || !onlyRainbowChestables)) {
            candidates.push_back(&blimk);
        }
    }
    // With no candidates the random source is not touched, so its stream does not advance.
    return candidates.empty() ? nullptr : random.Pick(candidates);
}

std::string BlimkDatabase::GetRandomBlimkId(RandomSource& random, bool onlyRainbowChestables,
                                            const std::vector<std::string>& excludedList) const {
    const BlimkData* blimk = GetRandomBlimk(random, onlyRainbowChestables, excludedList);
    return blimk != nullptr ? blimk->id : std::string();
}

const DecorationData* BlimkDatabase::GetDecorationUnlockedAtLevel(int levelIndex) const {
    for (const DecorationData& decoration : m_decorationDataCollection) {
        // `levelUnlock` is a level number and the argument an index, hence the conversion. The
        // match is exact, and the first decoration in catalogue order wins if several open at the
        // same level.
        if (decoration.isAvailable && decoration.levelUnlock == LevelNumberAfter(levelIndex)) {
            return &decoration;
        }
    }
    return nullptr;
}

std::vector<const DecorationData*> BlimkDatabase::GetBuyableDecorationData(int currentLevelNumber,
                                                                           bool onlyMysteryItems) const {
    std::vector<const DecorationData*> buyable;
    for (const DecorationData& decoration : m_decorationDataCollection) {
        // Mystery or not, a decoration must be purchaseable and its level reached. At level 12, a
        // `levelUnlock` of 12 qualifies and 13 does not.
        if (decoration.isPurchaseable && decoration.levelUnlock <= currentLevelNumber &&
            (decoration.isMysteryItem || !onlyMysteryItems)) {
            buyable.push_back(&decoration);
        }
    }
    return buyable;
}

std::vector<std::string> BlimkDatabase::GetBuyableDecorationIds(const std::vector<std::string>& unlockedLocationIds,
                                                                int currentLevelNumber, bool onlyMysteryItems) const {
    std::vector<std::string> ids;
    for (const DecorationData* decoration : GetBuyableDecorationData(currentLevelNumber, onlyMysteryItems)) {
        // The decoration's own location must be among the unlocked ones, so an empty list of
        // locations yields no ids.
        if (std::ranges::count(unlockedLocationIds, decoration->npcUnlockLocation) > 0) {
            ids.push_back(decoration->id);
        }
    }
    return ids;
}

OrderedMap<std::string, std::vector<std::string>>
BlimkDatabase::GetBuyableDecorationIdsInTheme(std::string_view themeType) const {
    OrderedMap<std::string, std::vector<std::string>> byLocation;
    for (const DecorationData& decoration : m_decorationDataCollection) {
        if (decoration.isPurchaseable && decoration.npcThemeType == themeType) {
            // The entry is made by its first decoration, so a location without a match is absent
            // and no list in the result is empty.
            byLocation[decoration.npcUnlockLocation].push_back(decoration.id);
        }
    }
    return byLocation;
}

} // namespace Vektal
