/*
 * Builds the rows of the characters pane from the character database and the player's record, and
 * orders them for display. The constructor calls BuildList, which takes its rows from BuildRows
 * and then marks the owned characters as seen in the record. GetSortedBlimksList is a separate
 * step: it takes a BlimksSorter snapshot of the record and sorts a copy of the rows. Both steps
 * read the save record, so the save service must exist before sorting.
 */
#include "Blimks/Village/Panes/Characters/BlimksPaneViewModel.h"

#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

namespace {

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::ranges::find(list, id) != list.end();
}

// A character counts as stored when one of its placements has the inventory as its location.
bool IsStored(const BlimksPlayerData& record, std::string_view id) {
    return std::ranges::any_of(record.placematPositions.npcs, [id](const NpcPlacematData& placement) {
        return placement.npcId == id && placement.location == LocationIds::Inventory;
    });
}

} // namespace

// The level is not looked at here; BuildRows tests it before it asks this.
bool IsBuyableNow(const BlimksItemData& row) {
    return row.blimkData != nullptr && row.blimkData->price > 0 && !row.isUnlocked;
}

BlimksPaneViewModel::BlimksPaneViewModel(const BlimkDatabase* blimkDb, bool shouldBadge, StateGraph* collectionFsm,
                                         PlaceAction npcPlaceAction, std::function<void()> infoAction)
    : m_blimkDb(blimkDb),
      m_collectionFsm(collectionFsm),
      m_shouldBadge(shouldBadge),
      m_npcPlaceAction(std::move(npcPlaceAction)),
      m_infoAction(std::move(infoAction)) {
    // Comes last, as it reads the database pointer set in the initializer list.
    BuildList();
}

std::vector<IBlimksPaneViewModel::BlimksItemData> BlimksPaneViewModel::BuildRows(const BlimkDatabase& blimkDb,
                                                                                 std::string* recentlyUnlocked) {
    const BlimksPlayerData& record = BlimksSaveService::Record();
    std::vector<const BlimkData*> blimks;
    for (const BlimkData& blimk : blimkDb.GetAllBlimks()) {
        blimks.push_back(&blimk);
    }
    // Highest unlock level first, so the cap on buyable rows below keeps the latest characters and
    // drops the earliest. The sort is stable: equal levels keep the database's order.
    std::ranges::stable_sort(blimks, std::greater{}, &BlimkData::levelToUnlock);

    // The level being played is the highest completed index plus 2.
    const int nextLevel = record.highestLevelCompletedIndex + 2;
    std::vector<BlimksItemData> rows;
    int buyable = 0;
    for (const BlimkData* blimk : blimks) {
        BlimksItemData row;
        row.blimkId = blimk->id;
        row.blimkData = blimk;
        row.isUnlocked = Contains(record.unlockedNPCs, blimk->id);
        // Only an owned character can be unseen; one not owned counts as seen, so it is never
        // reported as recently unlocked.
        row.isSeenByPlayer = !row.isUnlocked || Contains(record.blimksSeenInventory, blimk->id);
        if (!row.isSeenByPlayer && recentlyUnlocked != nullptr) {
            // The walk goes from the highest level down, so the lowest such character wins.
            *recentlyUnlocked = blimk->id;
        }
        row.isStored = IsStored(record, blimk->id);

        if (blimk->levelToUnlock > nextLevel) {
            // An owned character is listed whatever its level.
            if (!row.isUnlocked) {
                continue;
            }
        } else if (IsBuyableNow(row)) {
            // Only buyable rows count towards the cap. Owned characters, and unowned ones without
            // a price, are listed beside them without using it up.
            if (buyable >= maxPurchasableBlimks) {
                continue;
            }
            ++buyable;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void BlimksPaneViewModel::BuildList() {
    if (m_blimkDb == nullptr || BlimksSaveService::Instance() == nullptr) {
        return;
    }
    // Must run before the seen list is replaced below: BuildRows compares against the old list to
    // find what is new. Done the other way round, no character would be reported as recently
    // unlocked.
    m_blimksList = BuildRows(*m_blimkDb, &m_recentlyUnlockedBlimkId);
    BlimksPlayerData& record = BlimksSaveService::Record();
    std::vector<std::string> seen;
    for (const BlimksItemData& row : m_blimksList) {
        if (row.isUnlocked) {
            m_unlockedBlimksList.insert(row.blimkId);
            seen.push_back(row.blimkId);
        }
    }
    // The list is replaced, not extended. BuildRows never drops an owned character, so every owned
    // one in the database ends up in it.
    record.blimksSeenInventory = std::move(seen);
    BlimksSaveService::Instance()->Save(false);
}

void BlimksPaneViewModel::SetBlimkDb(const BlimkDatabase* blimkDb) {
    // Listeners hear only of a real change. The rows are not rebuilt here.
    if (m_blimkDb != blimkDb) {
        m_blimkDb = blimkDb;
        OnPropertyChanged(std::string(BlimkDbProperty));
    }
}

void BlimksPaneViewModel::PlaceBlimk(Vec2 position, const std::string& npcId) {
    if (m_npcPlaceAction) {
        m_npcPlaceAction(position, npcId);
    }
}

void BlimksPaneViewModel::InfoButtonClicked() {
    if (m_infoAction) {
        m_infoAction();
    }
}

void BlimksPaneViewModel::ClearRecent() {
    SetProperty(m_recentlyUnlockedBlimkId, std::string(), std::string(RecentlyUnlockedBlimkIdProperty));
}

// Gathers once what each comparison needs, so that a sort does not search the record's placements
// again for every pair. Without a request service no character counts as requesting.
BlimksSorter BlimksSorter::FromRecord() {
    BlimksSorter sorter;
    const BlimksPlayerData& record = BlimksSaveService::Record();
    if (const BlimksRequestService* requests = BlimksRequestService::Instance()) {
        for (const NpcPlacematData& placement : record.placematPositions.npcs) {
            if (requests->HasBlimkDecorRequest(placement.npcId)) {
                sorter.requestingBlimk.emplace(placement.npcId, placement.location);
            }
        }
    }
    sorter.blimksInActualLocation = record.GetNPCInLocation(record.CurrentCollectionLocationId, NpcType::BLIMK, false);
    return sorter;
}

// Returns a negative number when x goes first, a positive one when y does, and 0 for a tie. Each
// rule decides only if the ones before it tie: buyable, requesting, in the current location,
// owned, then the localized name. So a buyable character precedes a requesting one, whatever their
// names.
int BlimksSorter::Compare(const Row& x, const Row& y) const {
    const bool xMissing = x.blimkData == nullptr;
    const bool yMissing = y.blimkData == nullptr;
    if (xMissing || yMissing) {
        // Rows without data go to the end and tie with each other; this also guards the name
        // lookup below.
        return xMissing == yMissing ? 0 : (xMissing ? 1 : -1);
    }
    // The side that has the property goes first: (true, false) gives -1, (false, true) gives 1,
    // and equal sides give 0, which lets the next rule decide.
    const auto first = [](bool xHas, bool yHas) { return xHas == yHas ? 0 : (xHas ? -1 : 1); };
    if (const int order = first(IsBuyableNow(x), IsBuyableNow(y))) {
        return order;
    }
    if (const int order = first(requestingBlimk.contains(x.blimkId), requestingBlimk.contains(y.blimkId))) {
        return order;
    }
    if (const int order =
            first(Contains(blimksInActualLocation, x.blimkId), Contains(blimksInActualLocation, y.blimkId))) {
        return order;
    }
    if (const int order = first(x.isUnlocked, y.isUnlocked)) {
        return order;
    }
    const int names = Localization::GetText(x.blimkData->nameLocalizationId)
                          .compare(Localization::GetText(y.blimkData->nameLocalizationId));
    return names < 0 ? -1 : (names > 0 ? 1 : 0);
}

std::vector<IBlimksPaneViewModel::BlimksItemData>
GetSortedBlimksList(const std::vector<IBlimksPaneViewModel::BlimksItemData>& rows) {
    std::vector<IBlimksPaneViewModel::BlimksItemData> sorted = rows;
    const BlimksSorter sorter = BlimksSorter::FromRecord();
    // This sort is not stable, so rows that compare as equal may come out in either order.
    std::ranges::sort(sorted, sorter);
    return sorted;
}

} // namespace Vektal
