/*
 * Turns the decoration and location catalogues and a player's record into one list of display rows
 * per location. Build does the work in a single pass: it sets up the locations and themes, then
 * works out for each decoration its storage, lock state, price and seen state. The other methods
 * look up or filter what Build left, apart from ClearRecentlyUnlockedId, which drops one entry.
 * Rows are shared pointers, so one that a view still holds outlives a rebuild with its old values.
 */
#include "Blimks/Village/Panes/Decorations/DecorationLists.h"

#include "Blimks/Village/Figures/ItemArt.h"
#include "engine/Core/Log.h"
#include "model/Player/LevelProgress.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Catalogues/NpcItemPriceABTesting.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Record/IdLists.h"

#include <algorithm>

namespace Vektal {

namespace {

/// The percentage of the base price that a further copy costs.
int PriceScalePercentage(int copiesBought) {
    using Keys = ConstantKeys;
    // The third key serves every count from 3 up, so the fourth copy and the tenth are priced
    // alike. A count of 0 does not get here, since ScaledDecorationPrice returns the base price
    // first.
    const char* key = copiesBought == 1   ? Keys::DecorationPriceScalePercentage1
                      : copiesBought == 2 ? Keys::DecorationPriceScalePercentage2
                                          : Keys::DecorationPriceScalePercentage3;
    return GameConstants::GetInt(key);
}

int BasePrice(const DecorationData& decoration) {
    const NpcItemPriceABTesting* prices = NpcItemPriceABTesting::Instance();
    // Without the pricing service or a cohort price the catalogue's price applies. A cohort price
    // of 0 still counts as a price and is not replaced by the catalogue's.
    const std::optional<int> cohortPrice = prices ? prices->GetNpcPrice(decoration.id) : std::nullopt;
    return cohortPrice.value_or(decoration.price);
}

} // namespace

int ScaledDecorationPrice(int basePrice, int copiesBought) {
    if (copiesBought <= 0) {
        return basePrice;
    }
    // Single precision, and in this order, as the prices that players have been shown were worked out: 105 % of 100
    // comes to 104.
    const float factor = static_cast<float>(PriceScalePercentage(copiesBought)) / 100.0f;
    // The percentage applies to the base price, not to the price of the previous copy, and the
    // cast drops the fraction: 150 % of 25 is 37.5 and gives 37.
    return static_cast<int>(factor * static_cast<float>(basePrice));
}

int CountDecorationPurchases(const std::vector<NpcPlacematData>& placements, std::string_view npcId) {
    return static_cast<int>(std::ranges::count_if(
        placements, [&](const NpcPlacematData& entry) { return entry.npcId == npcId && entry.wasPurchased; }));
}

void DecorationLists::Build(const BlimkDatabase& blimks, const CollectionLocationDatabase& locations,
                            const BlimksPlayerData& record) {
    // Everything is emptied first, so a second Build does not add to the counts and lists of the
    // first.
    m_allDecorations.clear();
    m_locationOrder.clear();
    m_unseenNpcCount.clear();
    m_recentlyUnlockedIdBasedOnTheme.clear();
    m_unlockedLocations.clear();
    // Only themes entered here are counted further down; an unseen decoration of another theme
    // changes neither the count nor the recent id.
    for (const std::string& themeId : locations.GetThemes()) {
        m_unseenNpcCount[themeId] = 0;
    }
    for (const CollectionLocationData& location : locations.GetAllLocations()) {
        // `second` is false for an id that is already there, so a repeated location keeps its
        // first place in the order and is listed once.
        if (m_allDecorations.emplace(location.Id, DecorationItemRows{}).second) {
            m_locationOrder.push_back(location.Id);
        }
        if (CollectionLocationDatabase::IsUnlocked(location, record.highestLevelCompletedIndex)) {
            m_unlockedLocations.push_back(location.Id);
        }
    }

    const int nextLevel = LevelNumberAfter(record.highestLevelCompletedIndex);
    const std::vector<std::string> buyableIds = blimks.GetBuyableDecorationIds(
        locations.GetAllUnlockedLocationIds(record.highestLevelCompletedIndex), nextLevel, false);
    const std::vector<NpcPlacematData>& placements = record.placematPositions.npcs;

    for (const DecorationData& decoration : blimks.GetAllDecorations()) {
        // A decoration that names no location belongs to the village. The conditional yields a
        // temporary string, which the reference keeps alive for this turn of the loop.
        const std::string& unlockLocation =
            decoration.npcUnlockLocation.empty() ? std::string(LocationIds::Village) : decoration.npcUnlockLocation;
        const auto list = m_allDecorations.find(unlockLocation);
        // A location outside the catalogue has no list, so its decorations get no row and FindRow
        // cannot find them.
        if (list == m_allDecorations.end()) {
            continue;
        }
        auto row = std::make_shared<DecorationItemData>();
        row->decorationId = decoration.id;
        // Points at the catalogue's own entry, so the catalogue must outlive the rows and the
        // cards that show them.
        row->decorationData = &decoration;
        row->unlockLevel = decoration.levelUnlock;
        row->isMysteryItem = decoration.isMysteryItem;
        row->isAvailable = decoration.isAvailable;
        row->sortingIndex = decoration.sortingIndex;
        row->defaultTilePosition = decoration.defaultTilePosition;

        row->isBuyable = IdLists::Has(buyableIds, decoration.id) && decoration.isAvailable;
        // A stored placement whose id is its catalogue id is an old one-off, not a copy that may be placed again.
        row->quantityStored = static_cast<int>(std::ranges::count_if(placements, [&](const NpcPlacematData& entry) {
            // Say a decoration has three entries: one standing in the village, one in storage
            // under its catalogue id and one in storage under its own id. Only the last passes all
            // three conditions, so the quantity is 1.
            return entry.npcId == decoration.id && entry.location == LocationIds::Inventory &&
                   entry.uniqueNpcId != entry.npcId;
        }));
        row->isStored = row->quantityStored > 0;
        // Looks at entries in every location, storage included. A decoration with a stored copy is
        // thus unlocked even when it is not on sale.
        const bool everPlaced =
            std::ranges::any_of(placements, [&](const NpcPlacematData& entry) { return entry.npcId == decoration.id; });
        row->isUnlocked = row->isBuyable || (row->isStored && everPlaced);

        const int basePrice = BasePrice(decoration);
        // Purchases count wherever the copies are now: with two bought, one placed and one stored,
        // the next copy takes the second percentage.
        row->npcItemPrice = ScaledDecorationPrice(basePrice, CountDecorationPurchases(placements, decoration.id));
        if (row->isBuyable && basePrice <= 0) {
            // No price in the table or the catalogue: never a free decoration.
            Log::Warning("{} is on sale but has no price; it is shown as not available", decoration.id);
            row->isBuyable = false;
            row->isAvailable = false;
            // Worked out again because isBuyable has just become false: only a stored copy can
            // keep the row unlocked.
            row->isUnlocked = row->isStored && everPlaced;
        }
        // Follows the price check on purpose: a row already made unavailable there is skipped, so
        // it gets one warning and not two.
        if (row->isAvailable && !ItemArt::HasDecorationArt(decoration, ItemArt::Look::Thumbnail)) {
            // A cell would show the placeholder in its place and sell it all the same.
            Log::Warning("{} has no thumbnail; it is shown as not available", decoration.id);
            row->isBuyable = false;
            row->isAvailable = false;
            row->isUnlocked = row->isStored && everPlaced;
        }
        row->isSeenByPlayer = true;
        // Needs the final isUnlocked, so it must stay below both checks; a row that they locked is
        // not counted as unseen. Locked rows keep the value true.
        if (row->isUnlocked && !IdLists::Has(record.decorationsSeenInventory, decoration.id)) {
            row->isSeenByPlayer = false;
            if (const auto unseen = m_unseenNpcCount.find(decoration.npcThemeType); unseen != m_unseenNpcCount.end()) {
                ++unseen->second;
                // Each unseen decoration overwrites the one before: two in a theme leave a count
                // of 2 and the id of the second.
                m_recentlyUnlockedIdBasedOnTheme[decoration.npcThemeType] = decoration.id;
            }
        }

        list->second.push_back(std::move(row));
    }
}

// The pointer leads into the map, which Build clears, so it must not be kept across a rebuild.
const DecorationItemRows* DecorationLists::GetDecorationsForLocation(std::string_view locationId) const {
    const auto list = m_allDecorations.find(locationId);
    return list == m_allDecorations.end() ? nullptr : &list->second;
}

DecorationItemRows DecorationLists::GetDecorations(std::string_view locationId, bool mandatory) const {
    const DecorationItemRows* rows = GetDecorationsForLocation(locationId);
    LocationManager* manager = LocationManager::Instance();
    const std::optional<LocationDecorationSet> set =
        manager ? manager->GetLocationDecorationSet(locationId) : std::nullopt;
    if (!set) {
        return rows ? *rows : DecorationItemRows{};
    }
    DecorationItemRows chosen;
    if (rows) {
        std::ranges::copy_if(*rows, std::back_inserter(chosen), [&](const DecorationItemRow& row) {
            // Splits the list in two without overlap: if the set names only the first of two rows,
            // `true` gives that row and `false` gives the other.
            return IdLists::Has(set->mandatoryDecorations, row->decorationId) == mandatory;
        });
    }
    return chosen;
}

DecorationItemRow DecorationLists::FindRow(std::string_view decorationId) const {
    for (const std::string& locationId : m_locationOrder) {
        // The lookup needs no check for a miss, because Build adds an id to the order only
        // together with its map entry.
        for (const DecorationItemRow& row : m_allDecorations.find(locationId)->second) {
            if (row->decorationId == decorationId) {
                return row;
            }
        }
    }
    return nullptr;
}

int DecorationLists::GetUnseenNpcCountForTheme(std::string_view themeId) const {
    const auto count = m_unseenNpcCount.find(themeId);
    return count == m_unseenNpcCount.end() ? 0 : count->second;
}

std::string DecorationLists::GetRecentlyUnlockedId(std::string_view themeId) const {
    const auto id = m_recentlyUnlockedIdBasedOnTheme.find(themeId);
    return id == m_recentlyUnlockedIdBasedOnTheme.end() ? std::string() : id->second;
}

// Forgets the id alone. The theme's unseen count and the rows' isSeenByPlayer stay as they are
// until the next Build.
void DecorationLists::ClearRecentlyUnlockedId(std::string_view themeId) {
    if (const auto id = m_recentlyUnlockedIdBasedOnTheme.find(themeId); id != m_recentlyUnlockedIdBasedOnTheme.end()) {
        m_recentlyUnlockedIdBasedOnTheme.erase(id);
    }
}

bool DecorationLists::IsLocationUnlocked(std::string_view locationId) const {
    return IdLists::Has(m_unlockedLocations, locationId);
}

} // namespace Vektal
