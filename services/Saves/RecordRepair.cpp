/*
 * Mends a player's record in place: it fills gaps between the unlocked ids and the placements,
 * takes back what a backup holds, and keeps placements within the grid and the limit for each
 * location. Missing items are first added as inventory entries; the restore from a backup then
 * puts these out at their catalogue places, while the lighter repair leaves them stored. Nothing
 * here writes the record to storage.
 */
#include "services/Saves/RecordRepair.h"

#include "model/Village/BasePlacematGrid.h"
#include "services/Record/IdLists.h"

namespace Vektal {
namespace {

// A decoration gets a unique id of its own, and anything else uses its `npcId` for both.
NpcPlacematData Stored(const std::string& npcId) {
    const bool decoration = BlimkDatabase::Instance()->GetNpcType(npcId) == NpcType::DECORATION;
    return {decoration ? NpcPlacematData::NewDecorationId(npcId) : npcId, npcId, LocationIds::Inventory, int2::zero};
}

bool HasPlacement(const BlimksPlayerData& record, const std::string& npcId) {
    return std::ranges::count(record.placematPositions.npcs, npcId, &NpcPlacematData::npcId) > 0;
}

// Entries match on both ids, so two copies of one decoration with different unique ids both come
// back. One already placed keeps its present place.
void RestorePlacements(PlacematPlayerData& placements, const PlacematPlayerData& backup) {
    for (const NpcPlacematData& entry : backup.npcs) {
        const auto same = [&](const NpcPlacematData& own) {
            return own.npcId == entry.npcId && own.uniqueNpcId == entry.uniqueNpcId;
        };
        if (!entry.npcId.empty() && !entry.uniqueNpcId.empty() && std::ranges::none_of(placements.npcs, same)) {
            placements.npcs.push_back(entry);
        }
    }
    if (!backup.npcs.empty() && backup.TileSpacesHaveBeenAssigned) {
        placements.TileSpacesHaveBeenAssigned = true;
    }
}

// An entry that neither table knows goes to the village with its tile unchanged.
void PlaceByCatalogue(NpcPlacematData& entry) {
    const BlimkDatabase& database = *BlimkDatabase::Instance();
    entry.location = LocationIds::Village;
    if (const DecorationData* decoration = database.TryGetDecorationData(entry.npcId)) {
        entry.tilePosition = decoration->defaultTilePosition;
        if (!decoration->npcUnlockLocation.empty()) {
            entry.location = decoration->npcUnlockLocation;
        }
    } else if (const BlimkData* blimk = database.TryGetBlimkData(entry.npcId)) {
        entry.tilePosition = blimk->defaultTilePosition;
    }
}

// The order matters: the unlocked list is completed first, and the backup's placements go in
// before the gaps are filled, so an item that the backup placed gets no second, stored entry.
void Restore(BlimksPlayerData& record) {
    auto& entries = record.placematPositions.npcs;
    std::erase_if(entries, [](const NpcPlacematData& entry) { return entry.npcId.empty(); });
    record.unlockedNPCs = IdLists::Union(record.unlockedNPCs, record.blimksSeenInventory);
    if (const auto& backup = record.backupData) {
        record.highestLevelCompletedIndex = std::max(record.highestLevelCompletedIndex, backup->highLevelIndex);
        record.unlockedNPCs = IdLists::Union(record.unlockedNPCs, backup->unlockedNpcs);
        RestorePlacements(record.placematPositions, backup->placematData);
    }
    for (const std::string& npcId : record.unlockedNPCs) {
        if (!npcId.empty() && !HasPlacement(record, npcId)) {
            entries.push_back(Stored(npcId));
        }
    }
    // This also puts out what was in the inventory before the call, not just the entries added
    // above.
    for (NpcPlacematData& entry : entries) {
        if (entry.location.empty() || entry.location == LocationIds::Inventory || entry.location == "0") {
            PlaceByCatalogue(entry);
        }
    }
}

} // namespace

// Entries count in list order, so the earliest keep their place: with a limit of 50, the 51st in a
// location goes to the inventory. Those in locations not unlocked are neither counted nor moved.
void CorrectPlacematData(PlacematPlayerData& placements, const std::vector<std::string>& unlockedLocations) {
    std::map<std::string, int> counts;
    for (NpcPlacematData& entry : placements.npcs) {
        if (IdLists::Has(unlockedLocations, entry.location) &&
            ++counts[entry.location] > PlacematPlayerData::MaxItemsPerLocation) {
            entry.location = LocationIds::Inventory;
        }
    }
}

void RepairPlacements(PlacematPlayerData& placements) {
    // The last valid tile: on a grid of 10 by 10 it is (9, 9), and an entry at (12, -3) moves to
    // (9, 0).
    const int2 last = BasePlacematGrid::DefaultGridSize - int2::one;
    for (NpcPlacematData& entry : placements.npcs) {
        const int2 tile = entry.location == LocationIds::Inventory ? int2::zero
                                                                   : int2(std::clamp(entry.tilePosition.x, 0, last.x),
                                                                          std::clamp(entry.tilePosition.y, 0, last.y));
        if (tile != entry.tilePosition) {
            Log::Warning("The placement {} stood off the grid at {}", entry.ToString(), entry.tilePosition.ToString());
            entry.tilePosition = tile;
        }
    }
}

void FixUnlockedNpcData(BlimksPlayerData& record) {
    auto& entries = record.placematPositions.npcs;
    if (entries.empty()) {
        return;
    }
    for (const NpcPlacematData& entry : entries) {
        if (!entry.npcId.empty()) {
            IdLists::AddOnce(record.unlockedNPCs, entry.npcId);
        }
    }
    // Only this type is given a missing entry; an unlocked decoration without one stays so.
    for (const std::string& npcId : record.unlockedNPCs) {
        if (BlimkDatabase::Instance()->GetNpcType(npcId) == NpcType::BLIMK && !HasPlacement(record, npcId)) {
            entries.push_back(Stored(npcId));
        }
    }
}

void ApplyBackupData(BlimksPlayerData& record, bool force) {
    if (record.wasBackupDataApplied && !force) {
        return;
    }
    if (record.backupData || force) {
        Restore(record);
        IdLists::AddOnce(record.swrveIds, "editor:backupdatafixedold");
    } else {
        IdLists::AddOnce(record.swrveIds, "editor:backupdatafixedNOT");
    }
    // Set even if there was no backup, so later calls do nothing unless forced.
    record.wasBackupDataApplied = true;
    if (force) {
        IdLists::AddOnce(record.swrveIds, "editor:backupdatafixedforced");
    }
}

} // namespace Vektal
