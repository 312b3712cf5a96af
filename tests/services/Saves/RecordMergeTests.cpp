/*
 * Checks how two copies of a player's record become one, and how damaged or incomplete records are
 * repaired. Most rules are given as JSON: a local and a remote text are turned into records,
 * merged with the local one first, and written out again for comparison by key. Placements are
 * compared as "id@location" strings in list order, so both place and order count. The later tests
 * merge repeatedly, overfill a location and apply backups, where a wrong rule would lose or double
 * what the player owns.
 */
#include "services/Saves/RecordMerge.h"
#include "services/Saves/RecordRepair.h"
#include "tests/services/Saves/SaveServiceTest.h"

namespace Vektal {
namespace {

using RecordMergeTest = SaveServiceTest;
constexpr const char* Village = LocationIds::Village;
constexpr const char* House = "BlimkHousePinkDecor";

// A field that is added without a rule would silently stay behind on the device that earned it.
TEST_F(RecordMergeTest, EveryNumberAndFlagReachesANewDeviceUnlessItIsMeantToBeLocal) {
    Json remote = Record().ToJson();
    // Gives the remote copy values that a new record is not expected to hold: true, 7, and a date
    // in 2027 for those still at year 1. The dates themselves are not compared, but rules that go
    // by the later date then favour the remote copy.
    for (Json& value : remote) {
        if (value.is_boolean()) {
            value = true;
        } else if (value.is_number()) {
            value = 7;
        } else if (value.is_string() && value.get<std::string>().starts_with("0001-")) {
            value = "2027-01-01T00:00:00+00:00";
        }
    }
    const Json merged = MergePlayerData(Record(), RecordOf(ToJsonText(remote))).ToJson();
    Ids local;
    for (const auto& [key, value] : remote.items()) {
        if (!value.is_string() && !value.is_structured() && merged.at(key) != value) {
            local.push_back(key);
        }
    }
    // These keys keep the local value. They stand in the order in which the record writes its
    // fields, so moving a field changes the list. A new number or flag that turns up here needs a
    // merge rule, or a place in this list if it belongs to one device.
    EXPECT_EQ(local, (Ids{"aLCPS", "aSEC", "nLSET", "adSR", "sbSR", "adCR", "lTCE", "rtCE"}));
}

TEST_F(RecordMergeTest, ConditionalRules) {
    // The expected text names just the keys that a case is about; other keys of the merged record
    // are not looked at.
    struct Case {
        const char *local, *remote, *expected;
    };
    // Equal ledger entries are the same money, so 80 and 120 give 120, not 200. Level scores take
    // the better value for each level. The booster inventory goes as a whole with the higher bIU:
    // 6 beats 5 even with an empty inventory, and at equal numbers the local one stays. Purchases
    // are the same when they fall into the same whole second: 0.5 matches 0 but not 1, although it
    // is equally far from both, and 1.5 matches 1 even within one list.
    const std::vector<Case> cases{
        {R"({"playerId":"a","appleId":"a","tSS":[{}]})", R"({"appleId":"b","facebookId":"f"})",
         R"({"playerId":null,"appleId":"a","facebookId":"f","tSS":null,"pL":"English","sCS":true})"},
        {R"({"owCos":["a"],"bSS":["a","b"],"smC":["a"],"grT":["T.1"]})",
         R"({"owCos":["b"],"bSS":["c"],"smC":["b","a"],"grT":["T.2","T.1"]})",
         R"({"owCos":["a","b"],"bSS":["a","b","c"],"smC":["a","b"],"grT":["T.1","T.2"]})"},
        {R"({"cT":{"other":80,"order":5}})", R"({"cT":{"other":120,"order":5}})", R"({"cT":{"other":120,"order":5}})"},
        // Another device's spending, of which this one holds an older copy: the more negative is the later.
        {R"({"cT":{"other_spent":-50}})", R"({"cT":{"other_spent":-120}})", R"({"cT":{"other_spent":-120}})"},
        {R"({"lS":{"1":{"s":9},"2":{"s":1}}})", R"({"lS":{"1":{"s":3},"2":{"s":4},"3":{"s":5}}})",
         R"({"lS":{"1":{"s":9},"2":{"s":4},"3":{"s":5}}})"},
        {R"({"hearts":1,"bIU":5,"bI":{"items":{"Aimline":1}}})", R"({"hearts":5,"bIU":5,"bI":{"items":{"Aimline":9}}})",
         R"({"hearts":1,"bI":{"items":{"Aimline":1}}})"},
        {R"({"bIU":5,"bI":{"items":{"Aimline":4}}})", R"({"bIU":6,"bI":{"items":{}}})", R"({"bI":{"items":{}}})"},
        {R"({"aSE":"A","aSEP":1,"sEP":["x"],"aCId":"A","cP":1})",
         R"({"aSE":"B","aSEP":9,"sEP":["y"],"aCId":"B","cP":9})", R"({"aSE":"A","aSEP":1,"sEP":["x","y"],"cP":1})"},
        // Of one minimap event, the copy further on wins with its outcome and date, whichever clock is ahead: a copy
        // sent back to the first level is further on than one that won more before that loss, and of equal progress
        // one whose map has shown the last win (and paid its checkpoint) is further on than one that has not; only
        // then the later date decides.
        {R"({"aMEP":1,"aMELLO":"WIN","aMLLOD":"2027-01-02T00:00:00Z"})",
         R"({"aMEP":4,"aMELLO":"LOSE","aMLLOD":"2027-01-01T00:00:00Z"})",
         R"({"aMEP":4,"aMELLO":"LOSE","aMLLOD":"2027-01-01T00:00:00+00:00"})"},
        {R"({"aMEP":5,"aMELLO":"WIN","aMLLOD":"2027-01-01T00:00:00Z"})",
         R"({"aMEP":2,"aMLLOD":"2027-01-03T00:00:00Z"})",
         R"({"aMEP":5,"aMELLO":"WIN","aMLLOD":"2027-01-01T00:00:00+00:00"})"},
        {R"({"aMESB":1,"aMEP":0,"aMLLOD":"2027-01-01T00:00:00Z"})",
         R"({"aMEP":6,"aMELLO":"WIN","aMLLOD":"2027-01-05T00:00:00Z"})", R"({"aMESB":1,"aMEP":0,"aMELLO":""})"},
        {R"({"aMEP":4,"aMLLOD":"2027-01-01T00:00:00Z"})",
         R"({"aMEP":4,"aMELLO":"WIN","aMLLOD":"2027-01-02T00:00:00Z"})", R"({"aMEP":4,"aMELLO":""})"},
        {R"({"aMEP":3,"aMELLO":"LOSE","aMLLOD":"2027-01-01T00:00:00Z"})",
         R"({"aMEP":3,"aMLLOD":"2027-01-02T00:00:00Z"})", R"({"aMEP":3,"aMELLO":""})"},
        {R"({"rvCV":1,"rvVT":1})", R"({"rvCV":3,"rvVT":3})", R"({"rvCV":3,"rvVT":1})"},
        // A daily gift streak broken on this device stays broken: the day goes with the later gift.
        {R"({"dGS":0,"dGLTA":"2027-01-09T08:00:00+00:00"})", R"({"dGS":7,"dGLTA":"2027-01-07T08:00:00+00:00"})",
         R"({"dGS":0})"},
        {R"({"dGS":2,"dGLTA":"2027-01-03T08:00:00+00:00"})", R"({"dGS":7,"dGLTA":"2027-01-07T08:00:00+00:00"})",
         R"({"dGS":7})"},
        // A streak event whose end was shown on this device is not brought back by the cloud's older copy, nor does
        // it push out the event joined since; a device that never joined takes the other's running event.
        {R"({"cSEId":null,"cSP":0,"sEE":["old"]})", R"({"cSEId":"old","cSP":3})",
         R"({"cSEId":null,"cSP":0,"sEE":["old"]})"},
        {R"({"cSEId":"new","cSP":1,"sEE":["old"]})", R"({"cSEId":"old","cSP":3})", R"({"cSEId":"new","cSP":1})"},
        {R"({"cSEId":"old","cSP":2})", R"({"cSEId":null,"sEE":["old"]})", R"({"cSEId":null,"cSP":0,"sEE":["old"]})"},
        {R"({"cSEId":null})", R"({"cSEId":"run","cSP":2})", R"({"cSEId":"run","cSP":2})"},
        {R"({"nLIdFS":"a","nLSET":9})", R"({"nLIdFS":"a","nLSET":4})", R"({"nLSET":4})"},
        {R"({"nLIdFS":"a","nLSET":4})", R"({"nLIdFS":"b","nLSET":9})", R"({"nLIdFS":"b","nLSET":9})"},
        {R"({"rDL":["a"]})", R"({"rDL":null,"uCL":["b"]})", R"({"rDL":["b"]})"},
        {R"({"iapPH":[{"d":"2027-01-01T00:00:00.5Z"}]})",
         R"({"iapPH":[{"d":"2027-01-01T00:00:00Z"},{"d":"2027-01-01T00:00:01Z"}]})",
         R"({"iapPH":[{"d":"2027-01-01T00:00:00.5Z","s":"","p":0,"rA":0},{"d":"2027-01-01T00:00:01Z","s":"","p":0,"rA":0}]})"},
        {R"({"iapPH":[]})",
         R"({"iapPH":[{"d":"2027-01-01T00:00:01Z","s":"a"},{"d":"2027-01-01T00:00:01.5Z","s":"b"}]})",
         R"({"iapPH":[{"d":"2027-01-01T00:00:01Z","s":"a","p":0,"rA":0}]})"},
    };
    for (const auto& [local, remote, expected] : cases) {
        const Json merged = MergePlayerData(RecordOf(local), RecordOf(remote)).ToJson();
        const Json wanted = ParseJson(expected).value();
        for (const auto& [key, value] : wanted.items()) {
            // Asking for a key that the record does not write throws, so a null in the expected
            // text means that the key is written with null.
            EXPECT_EQ(merged.at(key), value) << key << " of " << local;
        }
    }
}

TEST_F(RecordMergeTest, TheLongerListOfPlacementsDecides) {
    const auto at = [](const char* id, const char* location) { return NpcPlacematData(id, id, location, {}); };
    const auto merge = [](std::vector<NpcPlacematData> local, std::vector<NpcPlacematData> remote) {
        // The last argument lists the locations that exist; an entry elsewhere cannot stay where
        // it is.
        return Places(MergePlacematPositions({std::move(local)}, {std::move(remote)}, {Village, "one", "two"}));
    };
    // At equal length the local list decides. The entry that only the remote has is still taken
    // over, but at "one" and not at its remote place.
    EXPECT_EQ(merge({at("a", "one"), at("b", "one")}, {at("a", "two"), at("c", "two")}),
              (Ids{"a@one", "b@one", "c@one"}));
    // Two remote entries against one local entry, so the remote places win.
    EXPECT_EQ(merge({at("a", "one")}, {at("a", "two"), at("c", "two")}), (Ids{"a@two", "c@two"}));
    // An empty location becomes the village and an unknown one the inventory. The gold box and the
    // entry without an id are dropped.
    EXPECT_EQ(merge({at("a", ""), at("b", "locked"), at("GoldBox1", "one"), at("", "one")}, {}),
              (Ids{"a@villageLocation", "b@INVENTORY"}));
    // An entry whose unique id is just its type gives way to one of the same type with an id of
    // its own, so one pink house remains.
    EXPECT_EQ(merge({at(House, "one")}, {{"suffixed", House, "two", {}}, at("a", "two")}),
              (Ids{"BlimkHousePinkDecor@two", "a@two"}));
    // Without such a twin the house is kept, but it gets a new unique id.
    EXPECT_NE(MergePlacematPositions({{at(House, Village)}}, {}, {Village}).npcs.at(0).uniqueNpcId, House);
    // What goes to storage leaves its tile behind.
    const NpcPlacematData locked("b", "b", "locked", {3, 4});
    EXPECT_EQ(MergePlacematPositions({{locked}}, {}, {Village}).npcs.at(0).tilePosition, int2::zero);
}

// The starting house has no suffix, yet it is no stale twin: both devices' copies of it are one house.
TEST_F(RecordMergeTest, TheStartingHouseIsNeitherDroppedNorDoubled) {
    const BlimksPlayerData fresh = BlimksPlayerData::ForNewPlayer();
    BlimksPlayerData bought = fresh;
    bought.AddNpcToInventory(House, *BlimkDatabase::Instance(), true, Village, {3, 3});
    ASSERT_EQ(BlimkDatabase::Instance()->GetNpcType(NpcPlacematData::StartingHouseId), NpcType::DECORATION);
    for (const auto& [local, remote] : {std::pair{fresh, fresh}, {bought, fresh}, {fresh, bought}, {bought, bought}}) {
        BlimksPlayerData merged = MergePlayerData(local, remote);
        // Merges the result with the merge made the other way round, as when both devices sync in
        // turn. A rule that doubles or drops the house may show only in this second step.
        merged = MergePlayerData(merged, MergePlayerData(remote, local));
        const auto& entries = merged.placematPositions.npcs;
        ASSERT_EQ(std::ranges::count(entries, "BlimkHouse", &NpcPlacematData::npcId), 1);
        const auto house = std::ranges::find(entries, "BlimkHouse", &NpcPlacematData::npcId);
        EXPECT_EQ(house->uniqueNpcId, "BlimkHouse");
        EXPECT_EQ(house->location, Village);
        // The house has to keep its first tile as well, and not move as if it were newly added.
        EXPECT_EQ(house->tilePosition, int2(33, 23));
    }
}

TEST_F(RecordMergeTest, AFullLocationSendsTheRestToStorageButKeepsTheFirstHouse) {
    // Starts at 2 because a new record already has two entries, which makes 61 with the 59 added
    // here. The village takes 60, so indexes 0 to 59 stay and the last entry goes to storage.
    for (int count = 2; count < 61; ++count) {
        Record().AddNpcToInventory(House, *BlimkDatabase::Instance(), true, Village, {});
    }
    const Ids places = Places(MergePlayerData(Record(), Record()).placematPositions);
    ASSERT_EQ(places.size(), 61);
    EXPECT_EQ(places[1], "BlimkHouse@villageLocation");
    EXPECT_EQ(places[59], "BlimkHousePinkDecor@villageLocation");
    EXPECT_EQ(places[60], "BlimkHousePinkDecor@INVENTORY");
    PlacematPlayerData full;
    for (int count = 0; count < 61; ++count) {
        // Gives the houses separate tiles, so the last one moves for lack of room and not because
        // of an overlap. Its tile is (20, 1), which makes the reset to zero below visible.
        full.npcs.emplace_back(std::to_string(count), House, Village, int2(count % 40, count / 40));
    }
    CorrectPlacematData(full, {Village});
    EXPECT_EQ(full.npcs[60].location, LocationIds::Inventory);
    EXPECT_EQ(full.npcs[60].tilePosition, int2::zero);
}

TEST_F(RecordMergeTest, RepairsGiveBackWhatIsOwned) {
    Record().unlockedNPCs = {"Velvina", House};
    // The repair works in both directions: characters that are placed become unlocked, and the
    // unlocked Velvina, who has no entry, gets one in storage.
    FixUnlockedNpcData(Record());
    EXPECT_EQ(Record().unlockedNPCs, (Ids{"Velvina", House, "TovikBlimk", "BlimkHouse"}));
    EXPECT_EQ(Places(Record().placematPositions).back(), "Velvina@INVENTORY");

    // The three calls leave one mark each in swrveIds: before a backup is set, with a backup but
    // not forced, and forced. Only the forced call raises the level, from -2 to 40.
    ApplyBackupData(Record(), false);
    Record().backupData = BackupData{.highLevelIndex = 40, .unlockedNpcs = {"BruskBlimk"}};
    Record().backupData->placematData.npcs = {{"TovikBlimk", "TovikBlimk", "two", {}}, {"lost1", "lost", "two", {}}};
    ApplyBackupData(Record(), false);
    EXPECT_EQ(Record().highestLevelCompletedIndex, -2);

    ApplyBackupData(Record(), true);
    EXPECT_EQ(Record().highestLevelCompletedIndex, 40);
    // An entry that is already there keeps its place, so TovikBlimk does not follow the backup to
    // "two", while the missing "lost" comes back where the backup had it. Velvina leaves storage
    // for the village, and unlocked types without an entry are added there.
    EXPECT_EQ(Places(Record().placematPositions),
              (Ids{"TovikBlimk@villageLocation", "BlimkHouse@villageLocation", "Velvina@villageLocation", "lost@two",
                   "BlimkHousePinkDecor@villageLocation", "BruskBlimk@villageLocation"}));
    EXPECT_EQ(Record().swrveIds,
              (Ids{"editor:backupdatafixedNOT", "editor:backupdatafixedold", "editor:backupdatafixedforced"}));
}

} // namespace
} // namespace Vektal
