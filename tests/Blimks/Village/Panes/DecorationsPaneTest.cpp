/*
 * Builds the catalogues and the player's record that decoration pane tests start from, and gives
 * those tests short ways to fill and read the record. The constructor supplies four text
 * resources, then creates the save service and the location manager, and last resets the parts of
 * the record that decide what is listed. Store and Place append placements straight to that shared
 * record. Lists reads the record and the catalogue singletons as they are at the call, so a test
 * fills the record first and asks for the lists afterwards.
 */
#include "tests/Blimks/Village/Panes/DecorationsPaneTest.h"

#include "engine/Data/Resources.h"
#include "engine/Render/Screen.h"
#include "services/Catalogues/LocationManager.h"

namespace Vektal {

namespace {

/// The built index of pictures, with a thumbnail for each of the decorations: the placeholder's picture under the
/// decoration's own id.
std::string IndexWithThumbnails(const std::vector<std::string_view>& locationsAndIds) {
    // The built index is extended, not replaced, so the pictures it already lists stay available.
    // A missing index reads as an empty string and ends in the throw below.
    std::string index = Resources::ReadText("Atlases/sprites.tsv").value_or("");
    const std::string_view placeholder = "Village/Placeholder\t";
    const std::size_t start = index.find(placeholder);
    if (start == std::string::npos) {
        throw std::runtime_error("the built pictures have no placeholder");
    }
    const std::size_t end = index.find('\n', start);
    // The - 1 keeps the tab after the placeholder's name, and the newline is left out. The prefix
    // has 20 characters, so with start 0 and end 30 this takes 11 characters from position 19.
    // Should the placeholder be the last line without a newline, substr stops at the end of the
    // text.
    const std::string rest = index.substr(start + placeholder.size() - 1, end - start - placeholder.size() + 1);
    // Without this newline the first thumbnail would run on from the index's last line.
    if (!index.ends_with('\n')) {
        index += '\n';
    }
    // "meadow/Well" becomes "Decorations/meadow/Thumbnails/Well", followed by the placeholder's
    // own columns.
    for (const std::string_view locationAndId : locationsAndIds) {
        const std::size_t slash = locationAndId.find('/');
        index += fmt::format("Decorations/{}/Thumbnails/{}{}\n", locationAndId.substr(0, slash),
                             locationAndId.substr(slash + 1), rest);
    }
    return index;
}

} // namespace

DecorationsPaneTest::DecorationsPaneTest(std::initializer_list<std::string_view> withoutThumbnail) {
    Screen::SetWindowSize(Screen::ReferenceSize);
    std::vector<std::string_view> thumbnails;
    for (const std::string_view decoration : {"meadow/Well", "meadow/Lamp", "meadow/Gate", "meadow/Bench",
                                              "meadow/Statue", "meadow/Free", "pond/Reed", "pond/Odd", "hill/Rock"}) {
        // The exclusions are bare ids, so only the part after the slash is compared: "Lamp" leaves
        // out "meadow/Lamp".
        if (std::ranges::find(withoutThumbnail, decoration.substr(decoration.find('/') + 1)) ==
            withoutThumbnail.end()) {
            thumbnails.push_back(decoration);
        }
    }
    Resources::AddText("Atlases/sprites.tsv", IndexWithThumbnails(thumbnails));
    // The rows differ in what a list has to cope with: Statue is not available, Free has no price,
    // Odd names a theme that the catalogue below lacks, and Lost names a location found in neither
    // location catalogue.
    Resources::AddText("Catalogues/NpcDatabase.asset.yaml", R"(
type: BlimkDatabase
blimkDataCollection:
  - { id: Key, canWalk: true }
SharedDecorationData: { graphicResourcePath: Village/Figures/NpcGraphic }
decorationDataCollection:
  - { id: Well, nameLocalizationId: Npc_VillageWellDecor, npcUnlockLocation: meadow, npcThemeType: green, levelUnlock: 1, sortingIndex: 2, price: 200, coinBonus: 25 }
  - { id: Lamp, npcUnlockLocation: meadow, npcThemeType: green, levelUnlock: 1, sortingIndex: 1, price: 100 }
  - { id: Gate, npcUnlockLocation: meadow, npcThemeType: green, levelUnlock: 11, sortingIndex: 0, price: 300 }
  - { id: Bench, npcUnlockLocation: meadow, npcThemeType: green, tileSize: [1, 1], levelUnlock: 1, sortingIndex: 5, price: 20 }
  - { id: Statue, npcUnlockLocation: meadow, npcThemeType: green, levelUnlock: 1, price: 80, isAvailable: false }
  - { id: Free, npcUnlockLocation: meadow, npcThemeType: green, levelUnlock: 1 }
  - { id: Reed, npcUnlockLocation: pond, npcThemeType: green, levelUnlock: 5, price: 60 }
  - { id: Odd, npcUnlockLocation: pond, npcThemeType: other, levelUnlock: 5, price: 60 }
  - { id: Rock, npcUnlockLocation: hill, npcThemeType: grey, levelUnlock: 40, price: 500 }
  - { id: Lost, npcUnlockLocation: nowhere, npcThemeType: green, levelUnlock: 1, price: 10 }
)");
    // Nothing mandatory comes in two forms here: pond has no decorationSet, and hill has one with
    // an empty list.
    Resources::AddText("Catalogues/LocationConfigDatabase.asset.yaml", R"(
type: LocationConfigDatabase
data:
  - locationId: meadow
    decorationSet: { mandatoryDecorations: [Well, Lamp, Gate] }
    keyBlimk: { id: Key, tilePos: [20, 10] }
  - locationId: pond
  - locationId: hill
    decorationSet: { mandatoryDecorations: [] }
)");
    Resources::AddText("Catalogues/CollectionLocationDatabase.asset.yaml", R"(
type: CollectionLocationDatabase
m_locations:
  - { Id: meadow, NameLocalizationId: Location_Village, RequiredLevelNumber: 1 }
  - { Id: pond, NameLocalizationId: Location_Winter, RequiredLevelNumber: 5 }
  - { Id: hill, NameLocalizationId: Location_Moon, RequiredLevelNumber: 40 }
m_themes:
  - { Id: green, NameLocalizationId: Theme_Fernhollow, locationIds: [meadow, pond] }
  - { Id: grey, NameLocalizationId: Theme_Starfall, locationIds: [hill] }
)");
    BlimksSaveService::CreateInstance();
    LocationManager::CreateInstance(nullptr, nullptr);
    BlimksPlayerData& record = Record();
    record.placematPositions = {};
    record.decorationsSeenInventory.clear();
    record.unlockedNPCs.clear();
    record.blimkDecorRequests.clear();
    record.CurrentCollectionLocationId = "meadow";
    // Index 8 lies past pond's level 5 and short of Gate's 11 and hill's 40.
    record.highestLevelCompletedIndex = 8;
}

// A stored decoration is an ordinary placement at the inventory location with tile (0, 0). Storing
// the same decoration twice adds two entries.
void DecorationsPaneTest::Store(const std::string& npcId, bool purchased) {
    Record().placematPositions.npcs.emplace_back(NpcPlacematData::NewDecorationId(npcId), npcId, LocationIds::Inventory,
                                                 int2(0, 0), purchased);
}

// The placement goes in as given: neither the tile nor the location is checked here.
void DecorationsPaneTest::Place(const std::string& npcId, const std::string& location, int2 tile, bool purchased) {
    Record().placematPositions.npcs.emplace_back(NpcPlacematData::NewDecorationId(npcId), npcId, location, tile,
                                                 purchased);
}

DecorationLists DecorationsPaneTest::Lists() {
    DecorationLists lists;
    lists.Build(*BlimkDatabase::Instance(), *CollectionLocationDatabase::Instance(), Record());
    return lists;
}

// An unknown id throws with its name in the message, so a test never goes on with an empty row.
DecorationItemRow DecorationsPaneTest::Row(const DecorationLists& lists, std::string_view id) {
    DecorationItemRow row = lists.FindRow(id);
    if (!row) {
        throw std::out_of_range("no row " + std::string(id));
    }
    return row;
}

} // namespace Vektal
