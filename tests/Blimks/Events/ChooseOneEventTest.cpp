/*
 * Checks the choose-one event from its JSON definition to a played run, the popup's reward totals
 * and the manager that switches the event on. Definition() gives a small valid event, which the
 * reader tests damage one thing at a time and the run tests play with a seeded random source. The
 * run and manager tests share the player's save record, which holds the count and date of starts,
 * so they set its fields before they check a rule. The manager tests also touch static constants
 * and an ad hook, and put both back when they end.
 */
#include "Blimks/Events/ChooseOne/ChooseOneEventManager.h"
#include "Blimks/Events/ChooseOne/ChooseOneEventPopups.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Node.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Clock.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Random.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Ads/AdLimits.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Encryption/Encryption.h"
#include "services/Quests/MissionService.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FolderDownloads.h"

namespace Vektal {
namespace {

using Reward = RewardElementData;

ChooseOneEventRollData Roll(int bombPercentage, bool orvane = false) {
    return {.freeBombRoll = orvane, .blimkDialoge = false, .bombPercentage = bombPercentage};
}

/// Two stages: four rolls (the fourth the second character's), then two. Each tier holds rewards of its own kind.
ChooseOneEventData Definition(int bombPercentage = 100) {
    ChooseOneEventData event;
    event.minLevel = 3;
    ChooseOneEventStageData first;
    first.rolls = {Roll(bombPercentage), Roll(bombPercentage), Roll(bombPercentage), Roll(0, true)};
    // The three percentages are weights for the tier of a weighted draw, and the multiplier scales
    // the drawn amount: 50 coins become 100.
    first.rewardConfiguration = {
        .commonPercentage = 50, .uncommonPercentage = 35, .rarePercentage = 15, .multiplier = 2};
    first.commonRewardsAmount = 2;
    first.nonCommonRewardAmount = 1;
    ChooseOneEventStageData second = first;
    second.rolls = {Roll(bombPercentage), Roll(bombPercentage)};
    event.stages = {first, second};
    event.tryCostList = {{RetryType::None, 0}, {RetryType::Coin, 300}, {RetryType::Berries, 20}};
    event.continueCostList = {{RetryType::Coin, 100}, {RetryType::Coin, 200}};
    event.commonRewardTable.rewards = {{BoosterType::CoinsSingle, 50, {}}, {BoosterType::VerticalZap, 1, {}}};
    event.uncommonRewardTable.rewards = {{BoosterType::HorizontalZap, 1, {}}};
    event.rareRewardTable.rewards = {{BoosterType::ColorClear, 2, {}}};
    return event;
}

std::string Json(const ChooseOneEventData& event) {
    return ToJsonText(ToJson(event));
}

// The definition's reader

using ChooseOneEventDefinition = EngineTest;

TEST_F(ChooseOneEventDefinition, TheBuiltInAndTheServedDefinitionsRead) {
    for (const char* file : {"Resources/ChooseOneEvents/ChooseOneEvent.json", "content/tables/ChooseOneEvent.json"}) {
        const auto event = ChooseOneEventData::FromPlainJson(Files::Read(Resources::ShareFolder() / file).value());
        ASSERT_TRUE(event) << file;
        EXPECT_FALSE(event->stages.empty());
        EXPECT_EQ(event->continueCostList.size(), 2U);
    }
}

TEST_F(ChooseOneEventDefinition, WhatCannotBePlayedIsRefused) {
    AllowError("choose-one");
    // Each entry spoils one thing in an otherwise valid definition, so a refusal can be laid to
    // it. The overflow cases use large positive numbers, which a check for negative values alone
    // would let through: 1 << 30 times an amount of 2 is already past the range of a 32-bit int.
    const std::pair<const char*, std::function<void(ChooseOneEventData&)>> faults[] = {
        {"a stage without rolls", [](ChooseOneEventData& e) { e.stages[1].rolls.clear(); }},
        {"a bomb chance over 100", [](ChooseOneEventData& e) { e.stages[0].rolls[2].bombPercentage = 101; }},
        {"a negative weight", [](ChooseOneEventData& e) { e.stages[0].rewardConfiguration.rarePercentage = -1; }},
        {"weights that would overflow",
         [](ChooseOneEventData& e) { e.stages[0].rewardConfiguration.commonPercentage = 2'000'000'000; }},
        {"a multiplier that would overflow",
         [](ChooseOneEventData& e) { e.stages[0].rewardConfiguration.multiplier = 1 << 30; }},
        {"an unknown price type",
         [](ChooseOneEventData& e) { e.continueCostList[0].type = static_cast<RetryType>(7); }},
        {"a negative price", [](ChooseOneEventData& e) { e.tryCostList[1].cost = -5; }},
        {"an unknown reward type",
         [](ChooseOneEventData& e) { e.rareRewardTable.rewards[0].type = static_cast<BoosterType>(99); }},
        {"a prize the village does not give",
         [](ChooseOneEventData& e) { e.commonRewardTable.rewards[1].type = BoosterType::Aimline; }},
        {"a prize that is the level's own",
         [](ChooseOneEventData& e) { e.uncommonRewardTable.rewards[0].type = BoosterType::SuperFillInLevel; }},
        {"a negative amount", [](ChooseOneEventData& e) { e.commonRewardTable.rewards[0].amount = -50; }},
        {"countless decoys", [](ChooseOneEventData& e) { e.stages[0].commonRewardsAmount = 1'000'000; }},
    };
    for (const auto& [name, damage] : faults) {
        ChooseOneEventData event = Definition();
        damage(event);
        EXPECT_FALSE(ChooseOneEventData::FromPlainJson(Json(event))) << name;
    }
    for (const char* text : {"", "[]", "not json", R"({"stages": 3})", R"({"minLevel": "many"})"}) {
        EXPECT_FALSE(ChooseOneEventData::FromPlainJson(text)) << text;
    }
    // The encrypted reader throws on text that cannot be decrypted, while the plain reader answers
    // bad text with an empty result. The line after it takes the whole round trip: written,
    // encrypted, decrypted and read.
    EXPECT_THROW(std::ignore = ChooseOneEventData::FromEncrypted("plain text"), DecryptionError);
    EXPECT_TRUE(ChooseOneEventData::FromEncrypted(Encryption::Encrypt(Json(Definition()))));
}

TEST_F(ChooseOneEventDefinition, AStartCostsByTheStartsOfTheDayAndAnEmptyListAsksNothing) {
    const ChooseOneEventData event = Definition();
    // The count picks the entry and is held to the list's ends: -1 takes the free first entry, 1
    // costs 300, and 2, 3 and 40 take the last price of 20.
    const std::pair<int, int> costs[] = {{-1, 0}, {0, 0}, {1, 300}, {2, 20}, {3, 20}, {40, 20}};
    for (const auto& [starts, cost] : costs) {
        ASSERT_TRUE(event.TryCost(starts));
        EXPECT_EQ(event.TryCost(starts)->cost, cost) << starts;
    }
    EXPECT_FALSE(ChooseOneEventData().TryCost(2));
}

// A run

class ChooseOneRun : public EngineTest {
protected:
    // The save service comes first because Init reads, and may reset, the starts kept in its
    // record. The seed is fixed so that the draws repeat from one test run to the next.
    ChooseOneRun() : random(11) {
        BlimksSaveService::CreateInstance();
        run = Node::Create("Run")->AddComponent<ChooseOneEventController>();
        run->SetRandomSource(&random);
        run->Init(Definition());
    }

    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }

    /// Opens boxes until the run ends, with a retry after each bomb; what each roll was, as "safe", "bomb" or
    /// "free".
    std::vector<std::string> Play() {
        std::vector<std::string> rolls;
        run->StartEvent();
        // The count of 50 stops a run that does not reach its end, so the test fails on its list
        // instead of hanging.
        while (run->state == ChooseOneEventState::Active && rolls.size() < 50) {
            rolls.push_back(run->IsOrvaneRoll() ? "free" : run->bombRoll ? "bomb" : "safe");
            // A retry draws again for the same box; only a roll without a bomb moves on with
            // NextRoll.
            if (run->bombRoll) {
                run->RetryRoll(true);
            } else if (run->ThereAreMoreRolls()) {
                run->NextRoll();
            }
        }
        return rolls;
    }

    RandomSource random;
    ChooseOneEventController* run = nullptr;
};

TEST_F(ChooseOneRun, TheFirstTwoBoxesAreSafeAndEveryOtherBombsAtAHundredPercent) {
    // Six boxes give nine rolls. The third box bombs and is retried, the fourth is free, and both
    // boxes of the second stage bomb and are retried: the two safe boxes at the start belong to
    // the run, not to each stage.
    const std::vector<std::string> rolls = Play();
    // A retry draws a safe roll of the same box: after each bomb comes "safe".
    const std::vector<std::string> expected = {"safe", "safe", "bomb", "safe", "free", "bomb", "safe", "bomb", "safe"};
    EXPECT_EQ(rolls, expected);
    EXPECT_EQ(run->state, ChooseOneEventState::InActive) << "the last roll ends the run";
    EXPECT_EQ(run->retriesUsed, 3);
}

TEST_F(ChooseOneRun, RetriesCostByTheirNumberAndTheLastPriceStays) {
    run->StartEvent();
    std::vector<int> costs;
    for (int retry = 0; retry < 4; ++retry) {
        // The price is read before the retry that raises the count: 0 used costs 100, 1 costs 200,
        // and 2 and 3 stay at the last entry.
        costs.push_back(run->GetActualRetryData()->cost);
        run->RetryRoll(true);
    }
    EXPECT_EQ(costs, (std::vector<int>{100, 200, 200, 200}));
    run->currentEvent->continueCostList.clear();
    EXPECT_FALSE(run->GetActualRetryData()) << "no price, no paid retry";
}

TEST_F(ChooseOneRun, OrdinaryRollsDrawCommonRewardsAndTheSecondCharactersTheWeightedTiers) {
    // Only the rare tier has weight, so its share is 10 of 10 and a weighted draw must give the
    // rare reward. Amounts are multiplied by 3: 50 coins become 150, one zap 3 and two color
    // clears 6.
    run->currentEvent->stages[0].rewardConfiguration = {
        .commonPercentage = 0, .uncommonPercentage = 0, .rarePercentage = 10, .multiplier = 3};
    run->StartEvent();
    for (int draw = 0; draw < 20; ++draw) {
        run->GenerateRoll(false);
        EXPECT_TRUE(run->rollReward == Reward(BoosterType::CoinsSingle, 150, {}) ||
                    run->rollReward == Reward(BoosterType::VerticalZap, 3, {}));
        run->GenerateRoll(true);
        EXPECT_EQ(run->rollReward, Reward(BoosterType::ColorClear, 6, {})) << "a retry draws from the weighted tiers";
    }
    run->currentEvent->stages[0].rewardConfiguration = {};
    run->GenerateRoll(true);
    EXPECT_TRUE(run->rollReward.IsEmpty()) << "weights of 0 give nothing";
    // Cleared so that the size counts this call's decoys alone: two common ones first, then the
    // one non-common.
    run->fakeRollRewards.clear();
    run->GenerateFakeRoll();
    ASSERT_EQ(run->fakeRollRewards.size(), 3U);
    EXPECT_NE(run->fakeRollRewards[0], run->fakeRollRewards[1]) << "the decoys of a tier differ while they can";
    EXPECT_EQ(run->fakeRollRewards[2].type, BoosterType::HorizontalZap);
}

TEST_F(ChooseOneRun, AnOwnedCharacterIsExchangedOrBecomesCoins) {
    const BlimkDatabase& catalogue = *BlimkDatabase::Instance();
    Record().AddNpcToInventory("WinterVelvina", catalogue, false, LocationIds::Inventory, int2::zero);
    // The one reward on offer is a character the player already has, so GenerateRollReward has to
    // replace it. Here the replacement is 900 coins.
    const std::vector<Reward> owned{{BoosterType::NPCUnlock, 1, "WinterVelvina"}};
    EXPECT_EQ(run->GenerateRollReward(owned, 4), Reward(BoosterType::CoinsSingle, 900, {}))
        << "without anyone left to give";
    const std::vector<Reward> other{{BoosterType::NPCUnlock, 1, "BeachTovikBlimk"}};
    EXPECT_EQ(run->GenerateRollReward(other, 4), other[0]) << "a character's amount is not multiplied";

    // The level and the mission service are set up before the next try. The same owned character
    // is now exchanged for another one, whose id must be filled in and differ from the owned one.
    Record().highestLevelCompletedIndex = 400;
    MissionService::CreateInstance(BlimksSaveService::Instance());
    const Reward exchanged = run->GenerateRollReward(owned, 4);
    EXPECT_EQ(exchanged.type, BoosterType::NPCUnlock);
    EXPECT_FALSE(exchanged.npcId.empty());
    EXPECT_NE(exchanged.npcId, "WinterVelvina");
}

TEST_F(ChooseOneRun, TheDayWindowOfStartsOpensAgainADayAfterTheStoredDate) {
    const DateTime start = Clock::UtcNow().AddDays(-2);
    const std::pair<double, bool> cases[] = {{23, false}, {25, true}};
    for (const auto& [hoursLater, reset] : cases) {
        Record().lastTimeChooseOneEventPlayer = start.Ticks();
        Record().retryTimesChooseOneEvent = 2;
        Clock::SetUtcNow(start.AddHours(hoursLater));
        run->Init(Definition());
        EXPECT_EQ(Record().retryTimesChooseOneEvent, reset ? 0 : 2) << hoursLater;
        EXPECT_EQ(Record().lastTimeChooseOneEventPlayer, reset ? -1 : start.Ticks()) << hoursLater;
        EXPECT_EQ(ChooseOneEventManager::IsStartFree(Record(), start.AddHours(hoursLater)), reset) << hoursLater;
    }
    // A date of -1 means that no start is stored, so a count left beside it is dropped too.
    Record().lastTimeChooseOneEventPlayer = -1;
    Record().retryTimesChooseOneEvent = 5;
    run->Init(Definition());
    EXPECT_EQ(Record().retryTimesChooseOneEvent, 0);

    // RecordStart stores the date at midnight and not the time. The starts at 23:30 and 23:40
    // count as two on 1 May, and the window opens again at the next midnight: 00:01 is free, only
    // 31 minutes after the first.
    ChooseOneEventManager::RecordStart(Record(), DateTime(2027, 5, 1, 23, 30));
    ChooseOneEventManager::RecordStart(Record(), DateTime(2027, 5, 1, 23, 40));
    EXPECT_EQ(Record().lastTimeChooseOneEventPlayer, DateTime(2027, 5, 1).Ticks());
    EXPECT_EQ(Record().retryTimesChooseOneEvent, 2);
    EXPECT_FALSE(ChooseOneEventManager::IsStartFree(Record(), DateTime(2027, 5, 1, 23, 50)));
    EXPECT_TRUE(ChooseOneEventManager::IsStartFree(Record(), DateTime(2027, 5, 2, 0, 1)));
}

TEST(ChooseOneEventPopup, CollectedRewardsMergeByKindAndByCharacter) {
    // Collect adds an amount to the entry of the same type and character and otherwise appends, so
    // the order is that of first appearance: 100 and 250 coins become 350 in the first place.
    std::vector<Reward> collected;
    for (const Reward& reward :
         {Reward{BoosterType::CoinsSingle, 100, {}}, Reward{BoosterType::NPCUnlock, 1, "Velvina"},
          Reward{BoosterType::CoinsSingle, 250, {}}, Reward{BoosterType::NPCUnlock, 1, "BruskBlimk"},
          Reward{BoosterType::NPCUnlock, 1, "Velvina"}}) {
        ChooseOneEventPopup::Collect(collected, reward);
    }
    const std::vector<Reward> expected{{BoosterType::CoinsSingle, 350, {}},
                                       {BoosterType::NPCUnlock, 2, "Velvina"},
                                       {BoosterType::NPCUnlock, 1, "BruskBlimk"}};
    EXPECT_EQ(collected, expected) << "a second character is a prize of its own";
}

// The manager

class ChooseOneManager : public EngineTest {
protected:
    ChooseOneManager() {
        BlimksSaveService::CreateInstance();
        Record().highestLevelCompletedIndex = 0;
    }
    // The constants and the ad hook are static and outlive the test, so they are put back here; a
    // leftover switch or hook would carry over into later tests.
    ~ChooseOneManager() override {
        GameConstants::Tables().strings.Remove(ConstantKeys::ChooseOneEventEnable);
        Halvex::AdLimits::ChooseOneEventIsOn = nullptr;
    }
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    // The value is compared by its exact spelling: "True" is on, and the lower-case "true" written
    // for off shows that case counts.
    static void SwitchOn(bool on) {
        GameConstants::Tables().strings[ConstantKeys::ChooseOneEventEnable] = on ? "True" : "true";
    }
};

TEST_F(ChooseOneManager, TheEventIsOnWithItsSwitchPastItsLevel) {
    ChooseOneEventManager::CreateInstance(BlimksSaveService::Instance(), nullptr);
    const ChooseOneEventManager& manager = *ChooseOneEventManager::Instance();
    ASSERT_NE(ChooseOneEventManager::EventController(), nullptr);
    ASSERT_TRUE(ChooseOneEventManager::EventController()->currentEvent) << "the built-in definition";
    EXPECT_EQ(manager.GetCurrentEvent(), nullptr) << "not before its download has settled";
    // The minimum is read from the built-in definition so that the cases follow the file. The
    // index counts from 0: with a minimum of 8, index 6 means seven levels won and is off, index 7
    // means eight and is on.
    const int minLevel = ChooseOneEventManager::EventController()->currentEvent->minLevel;
    const std::tuple<bool, int, bool> cases[] = {
        {true, minLevel - 2, false}, {true, minLevel - 1, true}, {false, minLevel + 5, false}};
    for (const auto& [on, levelIndex, expected] : cases) {
        SwitchOn(on);
        Record().highestLevelCompletedIndex = levelIndex;
        EXPECT_EQ(manager.IsEventActiveAndEnable(), expected) << on << " " << levelIndex;
    }
    GameConstants::Tables().strings.Remove(ConstantKeys::ChooseOneEventEnable);
    EXPECT_FALSE(ChooseOneEventManager::IsEnable()) << "a missing switch is off";

    // The rewarded video of a retry follows the event, and stops after two starts in a day.
    SwitchOn(true);
    // CheckRewarded answers true when the video is held back. The last case above left the level
    // index at minLevel + 5, so in the first two checks only the count of starts decides; the
    // third puts the count back to 0 and is held back by the level.
    Halvex::RewardedAdRules rules;
    Record().retryTimesChooseOneEvent = 1;
    EXPECT_FALSE(Halvex::AdLimits::CheckRewarded(rules, AdLocation::WIMBOPRANKEVENT, Record()));
    Record().retryTimesChooseOneEvent = 2;
    EXPECT_TRUE(Halvex::AdLimits::CheckRewarded(rules, AdLocation::WIMBOPRANKEVENT, Record()));
    Record().retryTimesChooseOneEvent = 0;
    Record().highestLevelCompletedIndex = 0;
    EXPECT_TRUE(Halvex::AdLimits::CheckRewarded(rules, AdLocation::WIMBOPRANKEVENT, Record()));
}

TEST_F(ChooseOneManager, ADownloadThatCannotBeUsedLeavesTheDefinitionInUse) {
    AllowError("ChooseOneEvent.json");
    FolderDownloads downloads;
    const std::string file = ChooseOneEventManager::jsonFileName;
    // The three files fail at three depths: decryption, the shape of the JSON, and the check on a
    // stage's rolls. The built-in definition has three stages and Definition() two, so the size
    // tells which one is in use.
    for (const std::string& bytes : {std::string("not encrypted"), Encryption::Encrypt("[1, 2]"),
                                     Encryption::Encrypt(R"({"stages": [{"rolls": []}]})")}) {
        Files::Write(FolderDownloads::PathOf(file), bytes);
        ChooseOneEventManager::CreateInstance(BlimksSaveService::Instance(), &downloads);
        ASSERT_TRUE(ChooseOneEventManager::EventController()->currentEvent);
        EXPECT_EQ(ChooseOneEventManager::EventController()->currentEvent->stages.size(), 3U) << "the built-in one";
        Destroy(ChooseOneEventManager::Instance()->GetNode());
        RunFrames();
    }
    ChooseOneEventData downloaded = Definition();
    downloaded.minLevel = 42;
    Files::Write(FolderDownloads::PathOf(file), Encryption::Encrypt(Json(downloaded)));
    ChooseOneEventManager::CreateInstance(BlimksSaveService::Instance(), &downloads);
    EXPECT_EQ(ChooseOneEventManager::EventController()->currentEvent->minLevel, 42) << "the downloaded copy";
    // The manager was given a pointer to the local `downloads`, so it must go before this scope
    // ends.
    Destroy(ChooseOneEventManager::Instance()->GetNode());
    RunFrames();
}

// The rules are opened again at each tap on the event's button. Each opening must leave one way to close them, or
// every earlier opening queues one more close: they are seen here as the frames that a reopening waits.
TEST_F(ChooseOneManager, TheRulesCloseOnceHoweverOftenTheyWereOpened) {
    ChooseOneEventManager::CreateInstance(BlimksSaveService::Instance(), nullptr);
    NewPopupService::CreateInstance();
    NewPopupService& popups = *NewPopupService::Instance();
    auto* rules = popups.GetPopup<ChooseOneEventRulePopup>(std::string(ChooseOneEventRulePopup::Key) +
                                                           ChooseOneEventScreens::ThemeSuffix());
    ASSERT_NE(rules, nullptr);
    const auto framesToReopen = [&](int openings) {
        for (int i = 0; i < openings; ++i) {
            EXPECT_TRUE(ChooseOneEventScreens::OpenRulePopup());
            EXPECT_TRUE(RunUntil([&] { return rules->IsOn() && !popups.IsTransitioning(); }));
        }
        // Close and reopen are asked for in the same frame, so the reopening has to wait for
        // whatever closes are queued. The frames counted below are that wait.
        rules->DispatchCloseEvent();
        ChooseOneEventScreens::OpenRulePopup();
        int frames = 0;
        // The 600 bounds the wait, so a popup that stays shut gives a large count instead of a
        // hang.
        for (; frames < 600 && !(rules->IsOn() && !popups.IsTransitioning()); ++frames) {
            RunFrames();
        }
        rules->DispatchCloseEvent();
        EXPECT_TRUE(RunUntil([&] { return !rules->IsOn() && !popups.IsTransitioning(); }));
        return frames;
    };
    const int afterOne = framesToReopen(1);
    EXPECT_LE(framesToReopen(5), afterOne) << "an opening of the rules kept the close of an earlier one";
}

} // namespace
} // namespace Vektal
