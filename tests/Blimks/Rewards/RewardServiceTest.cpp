/*
 * Checks how the reward service draws chest rewards, falls back to defaults, gives ranges for
 * tooltips and grants prizes to the live record, and which reward tables are refused. Most tests
 * run on a small table that the fixture registers in Resources, so expected numbers can be read
 * off its rows; some switch cohort or group by changing a constant midway. The last test leaves
 * that table out, gathers the prizes of the shipped tables, daily gifts and choose-one events, and
 * grants them one by one.
 */
#include "Blimks/Events/ChooseOne/ChooseOneEventData.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/JsonRecord.h"
#include "services/Catalogues/RewardDatabase.h"
#include "services/Constants/ConstantTables.h"
#include "services/Constants/GameConstants.h"
#include "services/Encryption/Encryption.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {

namespace {

/// The reward service over a small table of its own: pool 0 has rows of weight 1 and 3, pool 1 a row that needs
/// `SuperFill` (level 7), pool 2 a row of weight 0, pool 9 the rows whose ranges the tooltip shows, and -1 a row that
/// no chest may give.
class RewardService : public EngineTest {
protected:
    RewardService() {
        BlimksSaveService::CreateInstance();
        // Registered ahead of the service, whose database then holds these rows. Tests depend on
        // their order and number: seven rows belong to CONTROL, and the second of them is the one
        // that gives 3 coins. A row that leaves out its weight can still be drawn.
        Resources::AddText("Catalogues/RewardDatabase.asset.yaml", R"(
type: RewardDatabase
m_rewards:
  - { cohort: CONTROL, pool: 0, weight: 1, boosters: [{ booster: CoinsSingle, quantity: 1 }] }
  - { cohort: CONTROL, pool: 0, weight: 3, boosters: [{ booster: CoinsSingle, quantity: 3 }] }
  - { cohort: CONTROL, pool: 1, boosters: [{ booster: SuperFill, quantity: 1 }] }
  - { cohort: CONTROL, pool: 2, weight: 0, boosters: [{ booster: CoinsSingle, quantity: 7 }] }
  - { cohort: CONTROL, pool: 9, boosters: [{ booster: CoinsSingle, quantity: 10 }, { booster: SuperFill, quantity: 1 }, { booster: DragonFly, quantity: 2 }] }
  - { cohort: CONTROL, pool: 9, boosters: [{ booster: CoinsSingle, isQuantityRandom: true, minQuantity: 5, maxQuantity: 20 }] }
  - { cohort: OTHER, pool: 0, boosters: [{ booster: BlimkberrySingle, quantity: 99 }] }
  - { cohort: CONTROL, pool: -1, boosters: [{ booster: CoinsSingle, quantity: 77 }] }
)");
        RewardSystemService::CreateInstance(BlimksSaveService::Instance(), nullptr);
    }

    static RewardSystemService& Service() { return *RewardSystemService::Instance(); }
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }

    static int Amount(const RewardData& reward, BoosterType type) {
        int total = 0;
        for (const BoosterTouple& tuple : reward.boosters) {
            total += tuple.booster == type ? tuple.GetRolledQuantity() : 0;
        }
        return total;
    }
};

TEST_F(RewardService, TheWeightsShareTheDrawsInTableOrder) {
    int heavy = 0;
    for (int i = 0; i < 4000; ++i) {
        heavy += Amount(Service().GetRewardForChestPool(0, 0, ChestType::Wood), BoosterType::CoinsSingle) == 3;
    }
    // Weights 1 and 3 give the heavier row 3 of 4 draws, or 0.75. Over 4000 draws the standard
    // deviation is about 0.007, so the margin of 0.03 is more than four of them, and a fair draw
    // hardly ever fails.
    EXPECT_NEAR(heavy / 4000.0, 0.75, 0.03);

    // Another cohort draws from its own rows.
    GameConstants::Tables().strings["CHEST_REWARD_SHEET_GROUP"] = "OTHER";
    // The cohort is looked up at the time of the draw: the same service and pool now give the 99
    // berries of the single OTHER row.
    EXPECT_EQ(Amount(Service().GetRewardForChestPool(0, 0, ChestType::Wood), BoosterType::BlimkberrySingle), 99);
}

TEST_F(RewardService, AnEmptyOrWeightlessPoolGivesTheChestsDefault) {
    // The gold chest of a quest whose table has nothing for it: 101 to 150 coins and 81 to 100 berries.
    for (int pool : {2, 55}) {
        // Pool 2 has just a row of weight 0 and pool 55 has no row. Had the weightless row been
        // drawn, it would show as 7 coins, outside the range; the repeats are there because the
        // amounts are random.
        for (int i = 0; i < 50; ++i) {
            const RewardData gold = Service().GetRewardForChestPool(99, pool, ChestType::Gold);
            ASSERT_EQ(gold.boosters.size(), 2U);
            EXPECT_GE(Amount(gold, BoosterType::CoinsSingle), 101);
            EXPECT_LE(Amount(gold, BoosterType::CoinsSingle), 150);
            EXPECT_GE(Amount(gold, BoosterType::BlimkberrySingle), 81);
            EXPECT_LE(Amount(gold, BoosterType::BlimkberrySingle), 100);
        }
    }
    // The pool draw itself reports nothing found, so the default is put in by
    // GetRewardForChestPool.
    EXPECT_FALSE(Service().GetWeightedRandomRewardFromPool(99, 2));
    // A chest without a pool always gives its default, and its tooltip says so, even beside a row under -1.
    for (ChestType chest : {ChestType::None, ChestType::LocationCompleted, ChestType::AreaChallenge}) {
        // The row under pool -1 gives 77 coins, so an amount of 1 shows that the chest's lack of a
        // pool was not used as a pool number.
        EXPECT_EQ(Amount(Service().GetRewardForChestType(99, chest), BoosterType::CoinsSingle), 1);
        const PossibleRewards ranges = Service().GetPossibleRewardsForChestType(chest);
        EXPECT_EQ(ranges.minCoins, 1);
        EXPECT_EQ(ranges.maxCoins, 1);
    }
}

TEST_F(RewardService, ARowIsDrawnOnlyOnceItsBoostersAreUnlocked) {
    // The first argument counts levels from 0: 5 is level 6, one short of SuperFill's level 7, and
    // 6 is level 7 itself.
    EXPECT_FALSE(Service().GetWeightedRandomRewardFromPool(5, 1));
    const auto drawn = Service().GetWeightedRandomRewardFromPool(6, 1);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(Amount(*drawn, BoosterType::SuperFill), 1);
    // The table's own row is never rolled or changed by a draw.
    EXPECT_EQ(Service().Database().GetRewards("CONTROL").at(1).boosters.at(0).quantity, 3);
}

TEST_F(RewardService, TheChallengesChestsAreMadeByRule) {
    const RewardData brusk = Service().GetRewardForChestType(0, ChestType::Brusk2);
    ASSERT_FALSE(brusk.boosters.empty());
    EXPECT_EQ(brusk.boosters.back().booster, BoosterType::UnlimitedHearts);
    EXPECT_EQ(brusk.boosters.back().GetRolledQuantity(), 5);
    int picks = 0;
    // Stops before the last entry, which is the hearts checked above. The amounts are added up, so
    // the 5 picks may come as separate entries or as several of one booster.
    for (std::size_t i = 0; i + 1 < brusk.boosters.size(); ++i) {
        EXPECT_NE(std::ranges::find(RewardSystemService::BoosterTypePool, brusk.boosters[i].booster),
                  RewardSystemService::BoosterTypePool.end());
        picks += brusk.boosters[i].GetRolledQuantity();
    }
    EXPECT_EQ(picks, 5);

    // The ranks sit on both sides of each limit: 1 to 100 give Brusk1, 101 to 500 Brusk2, 501 to
    // 1000 Brusk3, and 0 or 1001 give Wood. The converted rank steps from 1 to 2 between 20 and
    // 21, while its step from 2 to 3 is not pinned and may lie anywhere up to 100.
    const struct {
        int rank;
        ChestType chest;
        int converted;
    } ranks[] = {{0, ChestType::Wood, 0},     {1, ChestType::Brusk1, 1},   {20, ChestType::Brusk1, 1},
                 {21, ChestType::Brusk1, 2},  {100, ChestType::Brusk1, 3}, {101, ChestType::Brusk2, 0},
                 {500, ChestType::Brusk2, 0}, {501, ChestType::Brusk3, 0}, {1000, ChestType::Brusk3, 0},
                 {1001, ChestType::Wood, 0}};
    for (const auto& [rank, chest, converted] : ranks) {
        EXPECT_EQ(RewardSystemService::GetChestTypeForBruskRank(rank), chest) << rank;
        EXPECT_EQ(RewardSystemService::GetConvertedRank(rank), converted) << rank;
    }
}

TEST_F(RewardService, TheDailyCalendarHasItsChests) {
    const std::map<int, ChestType> week{{4, ChestType::Silver}, {11, ChestType::Silver}, {7, ChestType::Gold},
                                        {14, ChestType::Gold},  {1, ChestType::Wood},    {26, ChestType::Wood}};
    for (const auto& [day, chest] : week) {
        EXPECT_EQ(RewardSystemService::GetBoxTypeForDay(day), chest) << day;
    }
    // The group is read at the time of the call, so the switch takes effect at once; day 4 turns
    // from silver to wood.
    GameConstants::Tables().strings["FTUE_ABTEST_GROUP"] = "B";
    const std::map<int, ChestType> month{{25, ChestType::Silver}, {28, ChestType::Gold}, {4, ChestType::Wood}};
    for (const auto& [day, chest] : month) {
        EXPECT_EQ(RewardSystemService::GetBoxTypeForDay(day), chest) << day;
    }
}

TEST_F(RewardService, TheTooltipRangesSpanAPoolsRows) {
    const PossibleRewards pool = Service().GetPossibleRewardsForChestPool(9);
    // Coins run from 5, the low end of the random row, to 20, its high end, with the fixed 10 in
    // between. One row gives 1 SuperFill and 2 DragonFly, hence at most 3 boosters; the other
    // gives none, so the minimum stays at its default.
    const PossibleRewards expected{.minCoins = 5, .maxCoins = 20, .maxAnyBooster = 3};
    EXPECT_EQ(pool.ToString(), expected.ToString());

    const PossibleRewards brusk = Service().GetPossibleRewardsForChestType(ChestType::Brusk1);
    const PossibleRewards fixed{
        .minAnyBooster = 6, .maxAnyBooster = 6, .minUnlimitedHearts = 9, .maxUnlimitedHearts = 9};
    EXPECT_EQ(brusk.ToString(), fixed.ToString());
    // The jewelled chest has no rows here: its default stands in.
    const PossibleRewards jeweled = Service().GetPossibleRewardsForChestType(ChestType::Jeweled);
    const PossibleRewards fallback{.minAnyBooster = 3,
                                   .maxAnyBooster = 3,
                                   .minUnlimitedHearts = 1,
                                   .maxUnlimitedHearts = 1,
                                   .minBlimkberries = 101,
                                   .maxBlimkberries = 150};
    EXPECT_EQ(jeweled.ToString(), fallback.ToString());
    EXPECT_TRUE(Service().GetPossibleRewardsForChestType(ChestType::BlimkInBubble).hasNpc);
}

TEST_F(RewardService, GrantingChangesTheLiveRecordOnly) {
    const int coins = Record().GetCoins();
    const int berries = Record().GetBlimkBerries();
    RewardData reward;
    // Two entries for one booster add up, 2 and 1 making 3 ColorClear, unlike the popup's queue,
    // where a later amount replaces an earlier one. SuperFillInLevel is listed to show that it
    // does not reach the stock.
    reward.boosters = {{BoosterType::CoinsSingle, 40},
                       {BoosterType::BlimkberrySingle, 30},
                       {BoosterType::ColorClear, 2},
                       {BoosterType::ColorClear, 1},
                       {BoosterType::SuperFillInLevel, 5}};
    Service().UpdateRewardDataInInventory(reward, RewardSequenceType::MISSION);
    EXPECT_EQ(Record().GetCoins(), coins + 40);
    EXPECT_EQ(Record().GetBlimkBerries(), berries + 30);
    EXPECT_EQ(Record().boosterInventory.GetQuantity(BoosterType::ColorClear), 3);
    EXPECT_EQ(Record().boosterInventory.GetQuantity(BoosterType::SuperFillInLevel), 0);
}

TEST_F(RewardService, WhatCannotBeGrantedIsSkipped) {
    AllowError("Unexpected BoosterType.None");
    AllowError("Did not recognize reward");
    Record().unlockedNPCs = {"Velvina"};
    // A copy, not a reference, so that the comparisons below can see a change.
    const BlimksPlayerData before = Record();
    // Four refusals: a character already owned, a name the village lacks, a retired booster and an
    // empty tuple of type None.
    for (const BoosterTouple& tuple :
         {BoosterTouple(BoosterType::NPCUnlock, 0, "Velvina"), BoosterTouple(BoosterType::NPCUnlock, 0, "NoSuchBlimk"),
          BoosterTouple(BoosterType::Aimline, 3), BoosterTouple()}) {
        Service().UpdateInventory(tuple, RewardSequenceType::OTHER);
    }
    EXPECT_EQ(Record().unlockedNPCs, before.unlockedNPCs);
    EXPECT_EQ(Record().boosterInventory.items, before.boosterInventory.items);
    EXPECT_EQ(Logged("Did not recognize reward BoosterTouple Aimline"), 1);
    EXPECT_EQ(Logged("\"NoSuchBlimk\", which is no item of the village; skipped"), 1);

    Service().UpdateInventory(BoosterTouple(BoosterType::NPCUnlock, 0, "BruskBlimk"), RewardSequenceType::MISSION);
    EXPECT_EQ(Record().unlockedNPCs, (std::vector<std::string>{"Velvina", "BruskBlimk"}));
}

TEST_F(RewardService, ATableThatNamesWhatTheGameLacksIsRefused) {
    RewardDatabase& table = Service().Database();
    // LoadFromJsonString expects encrypted text, so the samples are encrypted here and get refused
    // for their content, not for their form.
    const std::string unknownCharacter = Encryption::Encrypt(
        R"([{"cohort": "CONTROL", "pool": 0, "boosters": [{"booster": 9, "quantity": 1, "NPCID": "Nobody"}]}])");
    const std::string negative =
        Encryption::Encrypt(R"([{"cohort": "CONTROL", "pool": 0, "boosters": [{"booster": 6, "quantity": -500}]}])");
    const std::string backwards = Encryption::Encrypt(R"([{"cohort": "CONTROL", "pool": 0, "boosters":
        [{"booster": 6, "isQuantityRandom": true, "minQuantity": 50, "maxQuantity": -5}]}])");
    for (const std::string& refused :
         {unknownCharacter, negative, backwards, Encryption::Encrypt("[]"), std::string("plain")}) {
        EXPECT_FALSE(table.LoadFromJsonString(refused));
    }
    // Each message must appear once, which ties a refusal to its own cause and not just to a
    // failed load. A fixed amount is reported with the range 0 to 0.
    EXPECT_EQ(Logged("row 1 gives -500 of CoinsSingle (from 0 to 0), outside 0 to 1000000"), 1);
    EXPECT_EQ(Logged("(from 50 to -5)"), 1);
    EXPECT_EQ(Logged("names \"Nobody\", which is no item of the village"), 1);
    EXPECT_EQ(Logged("it holds no rows"), 1);
    // A refused table leaves the old rows in place, here the seven CONTROL rows of the fixture.
    EXPECT_EQ(table.GetRewards("CONTROL").size(), 7U);

    // The table that the content network serves reads, and holds every kind of chest's pool.
    const auto served = Files::Read(Resources::ShareFolder() / "content/tables" / RewardDatabase::jsonFile);
    ASSERT_TRUE(served);
    ASSERT_TRUE(table.LoadFromJsonString(Encryption::Encrypt(*served)));
    // The high level index, 499, is meant to keep booster unlocks from emptying a pool, so a
    // failure points to missing or weightless rows.
    for (int pool : {0, 1, 2, 3, 4, 8, 1000, 1003, 2000, 2003, 3000, 3003}) {
        EXPECT_TRUE(Service().GetWeightedRandomRewardFromPool(499, pool)) << pool;
    }
}

// Every prize that a shipped table can give reaches the player: the chests of both reward tables (the built-in one
// and the one the content network serves), every day of the daily gift and every box of the choose-one event.
using ShippedRewards = EngineTest;

TEST_F(ShippedRewards, EveryPrizeOfEveryTableIsGranted) {
    BlimksSaveService::CreateInstance();
    RewardSystemService::CreateInstance(BlimksSaveService::Instance(), nullptr);
    RewardSystemService& service = *RewardSystemService::Instance();
    std::vector<std::pair<std::string, BoosterTouple>> prizes;
    // Copies the tuples, since loading the served table replaces the rows they came from; the
    // built-in rows must therefore be gathered before that load.
    const auto addRows = [&](const std::string& source) {
        for (const RewardData& row : service.Database().GetRewards("CONTROL")) {
            for (const BoosterTouple& tuple : row.boosters) {
                prizes.emplace_back(source, tuple);
            }
        }
    };
    addRows("the built-in reward table");
    const auto served = Files::Read(Resources::ShareFolder() / "content/tables" / RewardDatabase::jsonFile);
    ASSERT_TRUE(served);
    ASSERT_TRUE(service.Database().LoadFromJsonString(Encryption::Encrypt(*served)));
    addRows("the served reward table");
    // Days are passed from 0 to 27; the label adds 1, so a failure names days 1 to 28.
    for (int day = 0; day < 28; ++day) {
        const auto gift = service.GetRewardForDailyCalendar(day);
        ASSERT_TRUE(gift) << day;
        for (const BoosterTouple& tuple : gift->boosters) {
            prizes.emplace_back("daily gift day " + std::to_string(day + 1), tuple);
        }
    }
    for (const char* file : {"Resources/ChooseOneEvents/ChooseOneEvent.json", "content/tables/ChooseOneEvent.json"}) {
        // The reader refuses a definition with a prize the village does not give; read it whole to look at each.
        const auto text = Files::Read(Resources::ShareFolder() / file);
        ASSERT_TRUE(text) << file;
        ChooseOneEventData event;
        ASSERT_TRUE(JsonReader().Read(ParseJson(*text).value(), event)) << file;
        for (const auto* table : {&event.commonRewardTable, &event.uncommonRewardTable, &event.rareRewardTable}) {
            for (const RewardElementData& reward : table->rewards) {
                // An amount below 1 is raised to 1, so that an entry naming just a character is
                // still tried as one prize.
                prizes.emplace_back(file, BoosterTouple(reward.type, std::max(reward.amount, 1), reward.npcId));
            }
        }
    }
    // Without this the loop below could pass on an empty list.
    ASSERT_GT(prizes.size(), 50U);
    for (const auto& [source, tuple] : prizes) {
        EXPECT_TRUE(RewardSystemService::Grants(tuple.booster)) << source << ": " << EnumName(tuple.booster);
        service.UpdateInventory(tuple, RewardSequenceType::OTHER);
    }
    // A refused prize leaves its trace in the log, so these counts reveal one that UpdateInventory
    // did not grant.
    EXPECT_EQ(Logged("Did not recognize reward"), 0);
    EXPECT_EQ(Logged("skipped"), 0);
}

} // namespace

} // namespace Vektal
