#include "tests/Fuzz/ReadersOfVillage.h"

#include "Blimks/Village/Friend/FriendVillageRecord.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/JsonRecord.h"
#include "model/Village/BasePlacematGrid.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Catalogues/LocationConfigDatabase.h"
#include "services/Catalogues/NpcItemPriceABTesting.h"
#include "services/Encryption/Encryption.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Record/BlimksPlayerDataConversor.h"
#include "services/Saves/RecordMerge.h"
#include "services/Saves/RecordRepair.h"

namespace Vektal {

namespace {

using Samples = std::vector<std::string>;

std::string ServedVillageTable(std::string_view name) {
    return Files::Read(Resources::ShareFolder() / "content/tables" / name).value();
}

/// Every catalogue id, and one that is none.
std::vector<std::string> ItemIds() {
    std::vector<std::string> ids{"NoSuchDecor"};
    for (const BlimkData& blimk : BlimkDatabase::Instance()->GetAllBlimks()) {
        ids.push_back(blimk.id);
    }
    for (const DecorationData& decoration : BlimkDatabase::Instance()->GetAllDecorations()) {
        ids.push_back(decoration.id);
    }
    return ids;
}

std::vector<std::optional<int>> PricesOf(const NpcItemPriceABTesting& prices) {
    std::vector<std::optional<int>> found;
    for (const std::string& id : ItemIds()) {
        found.push_back(prices.GetNpcPrice(id));
    }
    return found;
}

/// As the download comes, encrypted, and as the plain text within, which a fuzzer could never get past the cipher. A
/// table that is refused leaves every price as it was.
void ReadPrices(std::string_view bytes) {
    static PerRun<Ref<NpcItemPriceABTesting>> prices;
    if (!*prices) {
        *prices = Scenes::CreatePersistent<NpcItemPriceABTesting>("FuzzedPrices");
        (*prices)->Load(Resources::ReadText(NpcItemPriceABTesting::BuiltInTable).value(), "the built-in table");
    }
    for (const std::string& text : {std::string(bytes), Encryption::Encrypt(bytes)}) {
        const auto before = PricesOf(**prices);
        if (!(*prices)->Load(text, "fuzzed") && PricesOf(**prices) != before) {
            throw std::logic_error("a refused price table changed the prices");
        }
    }
}

/// As the manager takes a download: encrypted, or the plain JSON within; then asked about every location, as the
/// requests, gifts and figures ask.
void ReadLocationConfig(std::string_view bytes) {
    for (const std::string& text : {std::string(bytes), Encryption::Encrypt(bytes)}) {
        LocationConfigDatabase table;
        if (!table.LoadFromJsonString(text) || table.FindUnknownId()) {
            continue;
        }
        for (const CollectionLocationData& location : CollectionLocationDatabase::Instance()->GetAllLocations()) {
            if (const LocationConfigData* config = table.GetLocationConfigData(location.Id)) {
                std::ignore = ToJsonText(ToJson(*config));
            }
        }
    }
}

Samples PlacementSamples() {
    const Json placements = BlimksPlayerData::ForNewPlayer().ToJson().at("pP");
    return {ToJsonText(placements),
            R"({"n":[{"uNId":"a","nId":"VillageWellDecor","tP":{"x":-5,"y":900},"l":"villageLocation"},)"
            R"({"uNId":"b","nId":"TovikBlimk","tP":{"x":3,"y":4},"l":"INVENTORY"},)"
            R"({"uNId":"c","nId":"NoSuchDecor","tP":{"x":1,"y":1},"l":"moonLocation"}],"tSHBA":true})"};
}

/// Whatever a record's placements are, after the repair that follows a load no placement stands off the grid, and
/// the stored ones stand on tile (0, 0).
void CheckRepaired(const PlacematPlayerData& placements) {
    const int2 size = BasePlacematGrid::DefaultGridSize;
    for (const NpcPlacematData& entry : placements.npcs) {
        const int2 tile = entry.tilePosition;
        const bool onGrid = tile.x >= 0 && tile.y >= 0 && tile.x < size.x && tile.y < size.y;
        if (!onGrid || (entry.location == LocationIds::Inventory && tile != int2::zero)) {
            throw std::logic_error("a repaired placement stands at " + tile.ToString());
        }
    }
}

/// As the placement list of a saved record, in the current layout and in the older one, followed through the repairs
/// of a load, a merge with the cloud's copy and the placemat's look for room in each location.
void ReadPlacements(std::string_view bytes) {
    const auto placements = ParseJson(bytes);
    if (!placements) {
        return;
    }
    Json current = BlimksPlayerData::ForNewPlayer().ToJson();
    current["pP"] = *placements;
    const Json older{{"version", "2.1.0"}, {"placematPositions", *placements}};
    for (const Json& json : {current, older}) {
        auto record = BlimksPlayerDataConversor::ConvertToBlimksPlayerData(ToJsonText(json));
        if (!record) {
            continue;
        }
        RepairPlacements(record->placematPositions);
        CheckRepaired(record->placematPositions);
        std::vector<std::string> locations;
        for (const CollectionLocationData& location : CollectionLocationDatabase::Instance()->GetAllLocations()) {
            locations.push_back(location.Id);
        }
        CorrectPlacematData(record->placematPositions, locations);
        FixUnlockedNpcData(*record);
        for (const std::string& location : locations) {
            TileSet blocked;
            BasePlacematGrid::FillBlockedTilePositions(blocked, &record->placematPositions, location);
            std::ignore = BasePlacematGrid::GetNearestVacantTilePosition(int2(20, 14), {2, 2},
                                                                         BasePlacematGrid::DefaultGridSize, blocked);
            std::ignore = BasePlacematGrid::IsVacant(&record->placematPositions, location, {0, 0}, {3, 3});
        }
        const BlimksPlayerData merged = MergePlayerData(BlimksPlayerData::ForNewPlayer(), *record);
        CheckRepaired(merged.placematPositions);
        std::ignore = ToJsonText(merged.ToJson());
    }
}

/// As a friend's record that the cloud store answered, followed to what their village's placemat reads of it.
void ReadFriendRecord(std::string_view bytes) {
    auto record = BlimksPlayerDataConversor::GetPlayerDataContainer(bytes);
    const bool parsed = record.has_value();
    const FriendVillageRecord village =
        FriendVillageRecord::Read({.isSuccessful = parsed, .isCorrupted = !parsed, .playerData = std::move(record)});
    if (!village.record) {
        return;
    }
    const PlacematPlayerData& placemat = village.record->placematPositions;
    if (placemat.npcs.size() > FriendVillageRecord::MostPlacements) {
        std::abort();
    }
    for (const NpcPlacematData& placement : placemat.npcs) {
        if (placement.location.empty()) {
            std::abort();
        }
    }
    TileSet blocked;
    BasePlacematGrid::FillBlockedTilePositions(blocked, &placemat, village.record->CurrentCollectionLocationId);
}

Samples FriendRecordSamples() {
    Json friendRecord = BlimksPlayerData::ForNewPlayer().ToJson();
    friendRecord["pP"] = Json::parse(R"({"n":[{"uNId":"a","nId":"NoSuchDecor","l":"","tP":{"x":3,"y":4}}]})");
    return {ToJsonText(BlimksPlayerData::ForNewPlayer().ToJson()), ToJsonText(friendRecord)};
}

} // namespace

OutsideReader FriendRecordReader() {
    return {"friend-record", FriendRecordSamples, ReadFriendRecord};
}

OutsideReader PricesReader() {
    return {"village-prices", [] { return Samples{ServedVillageTable(NpcItemPriceABTesting::csvFileName)}; },
            ReadPrices};
}

OutsideReader LocationConfigReader() {
    return {"location-config", [] { return Samples{ServedVillageTable("LocationConfigDatabase.json")}; },
            ReadLocationConfig};
}

OutsideReader PlacementsReader() {
    return {"placements", PlacementSamples, ReadPlacements};
}

} // namespace Vektal
