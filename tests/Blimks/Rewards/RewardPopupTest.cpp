/*
 * Exercises the reward popup, the actions that credit coins and retired boosters, the rewards owed
 * in the player record, and the chest tooltips. The fixture creates the save and reward services,
 * and the tests share one live record with them through BlimksSaveService::Record(). Popup tests
 * queue rewards first, then start the sequence by event or tap and learn of its end from
 * DoneEvent. Record tests set fields, run an action or service call, often twice, and compare the
 * balances.
 */
#include "Blimks/Rewards/RewardActions.h"
#include "Blimks/Rewards/RewardChestTooltip.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Rewards/RewardsDue.h"
#include "engine/Text/Text.h"
#include "engine/Util/Json.h"
#include "services/Saves/BlimksSaveService.h"
#include "services/Saves/RecordMerge.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {

namespace {

class RewardPopup : public EngineTest {
protected:
    // The save service comes first because the reward service is handed its instance. The popup is
    // built from an empty definition, so it has no chest art to find.
    RewardPopup() {
        BlimksSaveService::CreateInstance();
        RewardSystemService::CreateInstance(BlimksSaveService::Instance(), nullptr);
        m_popup = Build("RewardSequencePopup: {}")->GetComponent<RewardSequencePopup>();
        m_popup->DoneEvent.Add(m_popup.Get(), [this] { ++m_done; });
    }

    RewardSequencePopup& Popup() { return *m_popup; }
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }

    int m_done = 0;

private:
    Ref<RewardSequencePopup> m_popup;
};

// A second amount for the same booster overwrites the first: 10 and then 50 coins leave 50, not
// 60. The zero DragonFly and the None entry leave no row in the table, and a character named twice
// is listed once.
TEST_F(RewardPopup, QueuedAmountsReplaceAndNothingEmptyIsQueued) {
    AllowError("Quantity is 0.");
    Popup().SetBoosterReward(BoosterType::CoinsSingle, 10);
    Popup().SetBoosterReward(BoosterType::CoinsSingle, 50);
    Popup().SetBoosterReward(BoosterType::DragonFly, 0);
    Popup().SetBoosterReward(BoosterType::None, 5);
    Popup().SetNpcReward("Velvina");
    Popup().SetNpcReward("Velvina");
    Popup().SetNpcReward("");
    RewardData reward;
    reward.boosters = {{BoosterType::BlimkberrySingle, 0},
                       {BoosterType::NpcCostume, std::string("Crown")},
                       {BoosterType::NPCUnlock, 1, "BruskBlimk"}};
    // With false the character unlock is left out, so the list still holds Velvina alone; the same
    // reward queued with true adds BruskBlimk behind it.
    Popup().QueueReward(reward, false);
    EXPECT_EQ(Popup().rewardTable(), (BoosterAmounts{{BoosterType::CoinsSingle, 50}}));
    EXPECT_EQ(Popup().npcRewards(), (std::vector<std::string>{"Velvina"}));
    EXPECT_EQ(Popup().npcCostumes(), (std::vector<std::string>{"Crown"}));
    Popup().QueueReward(reward, true);
    EXPECT_EQ(Popup().npcRewards(), (std::vector<std::string>{"Velvina", "BruskBlimk"}));
    Popup().ClearRewards();
    EXPECT_TRUE(Popup().rewardTable().empty() && Popup().npcRewards().empty() && Popup().npcCostumes().empty());
}

TEST_F(RewardPopup, CoinsComeFirstThenHeartsThenBoosters) {
    std::vector<BoosterType> types{BoosterType::DragonFly, BoosterType::NPCUnlock, BoosterType::UnlimitedHearts,
                                   BoosterType::CoinsSingle};
    // DragonFly already stands before NPCUnlock, so that pair keeps its order whether the sorter
    // ranks the two or leaves them equal for the stable sort.
    std::ranges::stable_sort(types, BoosterTypeSorter());
    EXPECT_EQ(types, (std::vector<BoosterType>{BoosterType::CoinsSingle, BoosterType::UnlimitedHearts,
                                               BoosterType::DragonFly, BoosterType::NPCUnlock}));
}

TEST_F(RewardPopup, WithoutAChestTheSequenceRunsByItselfAndEndsOnce) {
    Popup().chestType = ChestType::None;
    Popup().SetBoosterReward(BoosterType::CoinsSingle, 50);
    Popup().SetNpcCostumeReward("Crown");
    Popup().DispatchIntroStartEvent();
    ASSERT_TRUE(RunUntil([this] { return m_done > 0; }, 10));
    // The extra second gives a repeated DoneEvent time to fire before the count is checked.
    RunSeconds(1);
    EXPECT_EQ(m_done, 1);
    EXPECT_FALSE(Popup().IsRewardSequencePlaying());
}

TEST_F(RewardPopup, WithAChestItWaitsForATapAndAnEmptyOneIsDoneAtOnce) {
    Popup().chestType = ChestType::Gold;
    Popup().SetBoosterReward(BoosterType::CoinsSingle, 50);
    AllowError("Can't find Gold from the art list.");
    Popup().DispatchIntroStartEvent();
    RunSeconds(3);
    EXPECT_EQ(m_done, 0);
    Popup().OnTap();
    Popup().OnTap();
    ASSERT_TRUE(RunUntil([this] { return m_done > 0; }, 10));
    EXPECT_EQ(m_done, 1);

    Popup().ClearRewards();
    // No frames run between this tap and the check, so with nothing queued the event has to fire
    // inside OnTap itself, taking the count from 1 to 2.
    Popup().OnTap();
    EXPECT_EQ(m_done, 2);
}

TEST_F(RewardPopup, ANewPlayerGetsTheStartingMoneyOnce) {
    // GetCoins follows these transactions, so clearing them gives a player with no coins and no
    // trace of an earlier grant.
    Record().coinTransactions.clear();
    const int berries = Record().GetBlimkBerries();
    AddNewPlayerCoinsMaybeAction action;
    action.OnEnter();
    EXPECT_EQ(Record().GetCoins(), 1000);
    EXPECT_EQ(Record().GetBlimkBerries(), berries + 1000);
    action.OnEnter();
    EXPECT_EQ(Record().GetCoins(), 1000);

    // A record that was given them under the older id gets none either.
    Record().coinTransactions = {{std::string(BlimksPlayerData::OldNewCoinsGuid), 200}};
    // The balance is the single entry of 200 set above; another grant of 1000 would make it 1200.
    action.OnEnter();
    EXPECT_EQ(Record().GetCoins(), 200);
}

// The 3 Aimline come back as 3 VerticalZap. SuperFill goes from 1 to 2, and MoreBubbles from 4 to
// 10, which is 4 doubled plus the 2 QueueExtend; the test below shows the same doubling, with 3
// SuperFill becoming 6.
TEST_F(RewardPopup, RetiredBoostersAreCreditedOnce) {
    Record().highestLevelCompletedIndex = 0;
    Record().boosterInventory.items = {{BoosterType::Aimline, 3},
                                       {BoosterType::QueueExtend, 2},
                                       {BoosterType::MoreBubbles, 4},
                                       {BoosterType::SuperFill, 1}};
    CreditDiscontinuedBoostersAction action;
    action.OnEnter();
    const Inventory<BoosterType>& boosters = Record().boosterInventory;
    EXPECT_EQ(boosters.GetQuantity(BoosterType::Aimline), 0);
    EXPECT_EQ(boosters.GetQuantity(BoosterType::QueueExtend), 0);
    EXPECT_EQ(boosters.GetQuantity(BoosterType::VerticalZap), 3);
    EXPECT_EQ(boosters.GetQuantity(BoosterType::MoreBubbles), 10);
    EXPECT_EQ(boosters.GetQuantity(BoosterType::SuperFill), 2);
    EXPECT_TRUE(Record().discontinuedBoostersCreditGiven);
    // The name boosters refers to the live record, so the stock is copied here; comparing the live
    // stock with itself after the second run would prove nothing.
    const auto after = boosters.items;
    action.OnEnter();
    EXPECT_EQ(boosters.items, after);
}

TEST_F(RewardPopup, RetiredBoostersAreCreditedOnceWhicheverDeviceCreditsThemAndSyncs) {
    // One older record on two devices, as the cloud copy and a local one: each may credit it before the two meet.
    BlimksPlayerData older;
    older.highestLevelCompletedIndex = 0;
    older.boosterInventory.items = {{BoosterType::SuperFill, 3}, {BoosterType::MoreBubbles, 1}};
    older.boosterInventoryUpdatedOn = 100;
    // Acts as one device: makes the given record the live one, credits it and stamps the stock.
    // The deduced return type drops the reference, so the caller gets a copy that later
    // assignments to the live record do not touch.
    const auto credited = [](const BlimksPlayerData& record, int updatedOn) {
        Record() = record;
        CreditDiscontinuedBoostersAction().OnEnter();
        // As the village stamps a change of the stock.
        Record().boosterInventoryUpdatedOn = updatedOn;
        return Record();
    };
    const BlimksPlayerData first = credited(older, 200);
    const BlimksPlayerData second = credited(older, 300);
    // Pairs an uncredited copy with a credited one, and two credited copies, each in both roles. A
    // merge that kept the credited stock but lost the flag would let the action double 6 SuperFill
    // to 12; one that kept the flag with the old stock would leave 3.
    for (const auto& [local, remote] : std::vector<std::pair<const BlimksPlayerData*, const BlimksPlayerData*>>{
             {&older, &first}, {&first, &older}, {&first, &second}, {&second, &first}}) {
        Record() = MergePlayerData(*local, *remote);
        CreditDiscontinuedBoostersAction().OnEnter();
        EXPECT_TRUE(Record().discontinuedBoostersCreditGiven);
        EXPECT_EQ(Record().boosterInventory.GetQuantity(BoosterType::SuperFill), 6);
        EXPECT_EQ(Record().boosterInventory.GetQuantity(BoosterType::MoreBubbles), 2);
    }
}

TEST_F(RewardPopup, AWonDecorationIsOwnedAndWaitsInStorage) {
    RewardData reward;
    reward.boosters = {{BoosterType::NPCUnlock, 1, "VillageBenchDecor"}};
    RewardSystemService::Instance()->UpdateRewardDataInInventory(reward, RewardSequenceType::MISSION);
    RewardActions::StoreUnlockedItems(reward);
    const auto& placements = Record().placematPositions.npcs;
    ASSERT_EQ(std::ranges::count(placements, std::string("VillageBenchDecor"), &NpcPlacematData::npcId), 1);
    EXPECT_EQ(std::ranges::find(placements, std::string("VillageBenchDecor"), &NpcPlacematData::npcId)->location,
              LocationIds::Inventory);
    EXPECT_NE(std::ranges::find(Record().unlockedNPCs, "VillageBenchDecor"), Record().unlockedNPCs.end());
}

TEST_F(RewardPopup, ADueRewardKeepsItsDrawAndIsPaidOnce) {
    RewardData reward;
    reward.boosters = {{BoosterType::CoinsSingle, true, 101, 150}, {BoosterType::NPCUnlock, 1, "VillageBenchDecor"}};
    const int coins = Record().GetCoins();
    const std::string id = RewardsDue::NewId("quest:pop");
    EXPECT_NE(RewardsDue::NewId("quest:pop"), id);
    RewardsDue::Owe(id, reward, RewardSequenceType::TOVIKQUEST, ChestType::Gold,
                    [](BlimksPlayerData& record) { record.currentQuestStatusList.clear(); });
    // Owed once: the same id again changes nothing, and its mark does not run.
    Record().currentQuestStatusList.push_back({.id = "kept"});
    // The entry pushed above is the witness: if the mark ran again it would clear the list, and
    // the size below would be 0.
    RewardsDue::Owe(id, reward, RewardSequenceType::TOVIKQUEST, ChestType::Gold,
                    [](BlimksPlayerData& record) { record.currentQuestStatusList.clear(); });
    ASSERT_EQ(Record().rewardsDue.size(), 1);
    EXPECT_EQ(Record().currentQuestStatusList.size(), 1);
    // This refers into the live list, so it must not be used once Pay has removed the entry.
    const RewardDue& due = Record().rewardsDue.front();
    EXPECT_EQ(due.chest, ChestType::Gold);
    // The amount is the one drawn for the popup, and stays so through the record's stored form.
    const int drawn = reward.boosters.front().GetRolledQuantity();
    BlimksPlayerData stored;
    ASSERT_TRUE(stored.FromJson(Record().ToJson()));
    ASSERT_EQ(stored.rewardsDue.size(), 1);
    EXPECT_EQ(stored.rewardsDue.front().reward.boosters.front().GetRolledQuantity(), drawn);
    EXPECT_EQ(stored.rewardsDue.front().occasion, RewardSequenceType::TOVIKQUEST);
    EXPECT_EQ(Record().GetCoins(), coins);

    EXPECT_TRUE(RewardsDue::Pay(id));
    EXPECT_EQ(Record().GetCoins(), coins + drawn);
    EXPECT_TRUE(Record().rewardsDue.empty());
    EXPECT_NE(
        std::ranges::find(Record().placematPositions.npcs, std::string("VillageBenchDecor"), &NpcPlacematData::npcId),
        Record().placematPositions.npcs.end());
    EXPECT_FALSE(RewardsDue::Pay(id));
    EXPECT_EQ(Record().GetCoins(), coins + drawn);
    EXPECT_EQ(RewardsDue::First(), "");
}

class ChestTooltip : public RewardPopup {
protected:
    RewardChestTooltipButton& Button(ChestType chest) {
        auto* button = Build("RewardChestTooltipButton: {}")->GetComponent<RewardChestTooltipButton>();
        button->SetChestType(chest);
        return *button;
    }
    // Returns the same word for a row that is absent and for one whose node, or a parent of it, is
    // inactive, so the tests treat both as not shown.
    static std::string TextOf(const RewardChestTooltip& tooltip, std::string_view row) {
        const Node* node = tooltip.GetNode()->Find(fmt::format("Bubble/{}/Value", row));
        return node != nullptr && node->IsActiveInHierarchy() ? node->GetComponent<Text>()->GetText() : "hidden";
    }
};

TEST_F(ChestTooltip, ItListsWhatTheChestMayHold) {
    // The expected texts cover three forms: one figure when the amount is fixed (x6, 9h), a range
    // (x101-150), and an upper bound alone (up to x2).
    const struct {
        ChestType chest;
        const char* coins;
        const char* berries;
        const char* boosters;
        const char* hearts;
    } cases[] = {
        {ChestType::Brusk1, "hidden", "hidden", "x6", "9h"},
        {ChestType::Gold, "x101-150", "x81-100", "up to x2", "1h"},
    };
    for (const auto& [chest, coins, berries, boosters, hearts] : cases) {
        const RewardChestTooltip& tooltip = *Button(chest).Tooltip();
        EXPECT_EQ(TextOf(tooltip, "Coins"), coins) << EnumName(chest);
        EXPECT_EQ(TextOf(tooltip, "Berries"), berries) << EnumName(chest);
        EXPECT_EQ(TextOf(tooltip, "Boosters"), boosters) << EnumName(chest);
        EXPECT_EQ(TextOf(tooltip, "Hearts"), hearts) << EnumName(chest);
    }
}

// A click toggles the button's own tooltip and closes the one another button had open: wood opens,
// gold replaces it, and a second click on gold leaves neither open.
TEST_F(ChestTooltip, OneTooltipIsOpenAtATime) {
    RewardChestTooltipButton& wood = Button(ChestType::Wood);
    RewardChestTooltipButton& gold = Button(ChestType::Gold);
    RunFrames();
    wood.OnPointerClick({});
    EXPECT_TRUE(wood.Tooltip()->isOn());
    gold.OnPointerClick({});
    EXPECT_FALSE(wood.Tooltip()->isOn());
    EXPECT_TRUE(gold.Tooltip()->isOn());
    gold.OnPointerClick({});
    EXPECT_FALSE(gold.Tooltip()->isOn());
}

} // namespace

} // namespace Vektal
