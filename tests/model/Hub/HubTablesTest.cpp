/*
 * Checks the tables behind the hub: how they load, how rows are looked up, how remote values
 * override them and how rewards are drawn. A table is loaded on its first request and then shared,
 * so text added for it or a remote config has to be in place before that request. Some tests use
 * small tables of their own, others check rules that the game's real data must meet.
 */
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Random.h"
#include "model/Hub/BundleData.h"
#include "model/Hub/LevelTables.h"
#include "model/Hub/WardrobeTables.h"
#include "platform/Cloud/IRemoteConfig.h"
#include "tests/Support/EngineTest.h"

#include <set>

namespace Vektal {

namespace {

using HubTables = EngineTest;

// Hands out the shared table, so changes made through the reference are seen by later callers. An
// error in the data surfaces here as an exception from Get.
template <class T>
T& Table() {
    return *HubScriptableObject::Get<T>();
}

TEST_F(HubTables, UnknownKeysFallBackToTheDefaultRow) {
    EXPECT_EQ(Table<UnlockList>().LoadUnlockDataById("Nothing")->dataName, "Default");
    EXPECT_EQ(Table<LevelDataList>().GetMapBaseTypeByLevelIndex(1)->LevelIndex, 1);
    EXPECT_EQ(Table<LevelDataList>().GetMapBaseTypeByLevelIndex(99999)->dataName, "Default");
    // Unlike unlocks and levels, rewards have no default row: an unknown id gives null, which
    // callers must check.
    EXPECT_EQ(Table<MissionRewardList>().LoadMissionRewardDataById("Nothing"), nullptr);
}

TEST_F(HubTables, RefuseRepeatedKeysAndUnknownRows) {
    // Added before the first request for the table, since the text is read during that load.
    Resources::AddText("Tables/UnlockList.asset.yaml",
                       "{ type: UnlockList, Items: [{ dataName: A }, { dataName: A }] }");
    EXPECT_THROW(Table<UnlockList>(), DataError);
    // Conis matches no reward row, and the load must fail instead of dropping the reward.
    Resources::AddText("Tables/ChestList.asset.yaml", "{ type: ChestList, Items: [{ rewards: { Conis: 5 } }] }");
    EXPECT_THROW(Table<ChestList>(), DataError);
}

// A table with one field that remote text can overwrite and one that it leaves alone. A missing
// member keeps the current value, while text that is not JSON makes value() throw.
struct TunedTable : HubScriptableObject {
    static void Describe(Fields<TunedTable>& fields) {
        fields.Add("kept", &TunedTable::kept);
        fields.Add("changed", &TunedTable::changed);
    }
    void OverwriteFromJson(std::string_view text) { changed = MemberOr(ParseJson(text).value(), "changed", changed); }

    int kept = 0;
    int changed = 0;
};

// Answers for a single key with a fixed text, so the outcome depends on no network or fetch.
struct FixedConfig : IRemoteConfig {
    bool CheckForInternetConnection() override { return true; }
    void FetchConfigs() override {}
    std::optional<std::string> GetJson(std::string_view key) const override {
        return key == "TunedTable" ? std::optional<std::string>(R"({"changed": 9})") : std::nullopt;
    }
    std::optional<std::string> GetString(std::string_view /*key*/) const override { return {}; }
};

TEST_F(HubTables, TheFirstRequestDecidesWhetherRemoteValuesApply) {
    Register<TunedTable>();
    for (const bool remoteFirst : {true, false}) {
        // Drops the table loaded in the previous pass. Without it the second pass would get the
        // first one's object, and the remote value 9 instead of 2.
        Restart();
        Resources::AddText("Tables/TunedTable.asset.yaml", "{ type: TunedTable, kept: 1, changed: 2 }");
        const FixedConfig remote;
        const auto* first = remoteFirst ? HubScriptableObject::Get<TunedTable>(remote) : &Table<TunedTable>();
        EXPECT_EQ(first->kept, 1);
        EXPECT_EQ(first->changed, remoteFirst ? 9 : 2);
        // Later requests return the same object whether or not they bring a config, so values
        // cannot change under code that holds the table.
        EXPECT_EQ(HubScriptableObject::Get<TunedTable>(remote), first);
        EXPECT_EQ(&Table<TunedTable>(), first);
    }
}

TEST_F(HubTables, ABoundaryGoesToTheEarlierEntry) {
    std::array<ChestData, 3> chests;
    // The weights sum to 4. A draw of 0.5 lands on 2, the shared boundary, and goes to the first
    // entry; 0.51 lands on 2.04 and skips the weightless second entry to reach the third.
    const std::vector<ChestDataWeightList> entries{{&chests[0], 2}, {&chests[1], 0}, {&chests[2], 2}};
    EXPECT_EQ(PickByWeight(entries, 0.5f), &chests[0]);
    EXPECT_EQ(PickByWeight(entries, 0.51f), &chests[2]);
    EXPECT_EQ(PickByWeight(entries, 1), &chests[2]);
    // With no weight at all the first chest is used; with no entries there is null.
    EXPECT_EQ(ChestPlacementList::GetChest({{&chests[0], 0}, {&chests[1], 0}}, Random::Play()), &chests[0]);
    EXPECT_EQ(ChestPlacementList::GetChest({}, Random::Play()), nullptr);
}

TEST_F(HubTables, ARemoteBundleChangesNoSharedChest) {
    BundleData& bundle = *Table<BundleList>().LoadBundleDataById("Default");
    // A copy, because the bundle's rewards are replaced below and the last check needs the
    // original amount.
    const Vec2 builtIn = bundle.GetRewards().at(0).Value;
    EXPECT_FALSE(bundle.LoadBundleFromRemote("not json"));
    EXPECT_FALSE(bundle.LoadBundleFromRemote("{}"));
    EXPECT_EQ(bundle.GetRewards().at(0).Value, builtIn);

    // The first round reads a handwritten record, the second the one that SaveBundleToJson stored
    // at the end of the first, which proves that saved text loads again. The unknown reward is
    // dropped, leaving one.
    for (int round = 0; round < 2; ++round) {
        const std::string record = round == 0 ? R"({"$type": "X", "placementPool": "Default", "chestPool": "Default",
            "rewards": [{"Id": "Nothing", "Quantity": 1}, {"Id": "Coins", "Quantity": 500}]})"
                                              : bundle.jsonBundleData;
        ASSERT_TRUE(bundle.LoadBundleFromRemote(record));
        ASSERT_EQ(bundle.GetRewards().size(), 1);
        EXPECT_EQ(bundle.GetRewards()[0].Key->rewardId, "Coins");
        EXPECT_EQ(bundle.GetRewards()[0].Value, Vec2(500));
        bundle.SaveBundleToJson();
    }
    // The default placement draws from the shared chest, whose amount must still be the built-in
    // one after the bundle took 500.
    EXPECT_EQ(Table<ChestPlacementList>().GetRewardsByPlacementId("Default", Random::Play()).at(0).Value, builtIn);
}

TEST_F(HubTables, ACostumeAnnouncesOnlyChanges) {
    BlimksCostumeData costume;
    std::vector<bool> heard;
    costume.selectedChanged.Add([&](bool selected, Component*) { heard.push_back(selected); });
    // The costume starts unselected, so the first false is no change, nor is the second true.
    for (const bool selected : {false, true, true, false}) {
        costume.SetSelected(selected);
    }
    EXPECT_EQ(heard, (std::vector{true, false}));
}

TEST_F(HubTables, EveryWinFitsItsTallyAndAFewBuyAContinue) {
    constexpr std::size_t tallyCells = 6;
    for (const auto& mission : Table<MissionTypeList>().Items) {
        for (int draw = 0; draw < 50; ++draw) {
            // Copied for each draw, so rewards from one draw neither pile up into the next nor
            // alter the table.
            RewardVector2Dictionary kinds = mission->RewardsList;
            for (const auto& reward : mission->PlacementData ? mission->PlacementData->DrawRewards(Random::Play())
                                                             : std::vector<RewardVector2List>()) {
                // Keyed by reward: one that is both fixed and drawn takes a single cell of the
                // tally.
                kinds[reward.Key] = reward.Value;
            }
            ASSERT_LE(kinds.size(), tallyCells) << mission->dataName;
        }
    }
    // Ties two tables together: four default coin payouts, whatever each roll gives, should cover
    // the first continue price. Changing either table can break this.
    const Vec2 pay = Table<MissionTypeList>().LoadMissionTypeDataById("Default")->RewardsList.at(
        Table<MissionRewardList>().Find("Coins"));
    EXPECT_GE(4 * RollRewardAmount(pay, Random::Play()), Table<PriceDataBase>().continuesTier.begin()->second);
}

} // namespace

} // namespace Vektal
