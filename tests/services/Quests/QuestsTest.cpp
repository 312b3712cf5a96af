/*
 * Checks quests, missions and location gifts against the player record that BlimksSaveService
 * holds. Quests hear of progress through QuestEventBus and write it into that record, while
 * MissionService and LocationManager read the record to decide which rewards are due. The fixture
 * creates the save service first because the others are built on it. Tests change the record
 * directly to set a scene, and create a service again to act out a new launch.
 */
#include "BubbleShooterFramework/Levels/Catalog/LevelMetaDatabase.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Clock.h"
#include "model/Player/BlimksPlayerInfo.h"
#include "model/Quests/QuestEventBus.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Quests/MissionService.h"
#include "services/Quests/Quest.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {

namespace {

class Quests : public EngineTest {
protected:
    Quests() { BlimksSaveService::CreateInstance(); }

    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }

    // The character table is added before the service is created, so that the rewards are chosen
    // from these four entries. Shopkeeper is the one not marked for chests.
    static MissionService& StartMissions() {
        Resources::AddText("Catalogues/NpcDatabase.asset.yaml", R"(
type: BlimkDatabase
blimkDataCollection:
  - { id: Velvina, isRainbowChestable: true, modelData: { gender: FEMALE } }
  - { id: WinterVelvina, isRainbowChestable: true, modelData: { gender: FEMALE } }
  - { id: BeachTovikBlimk, isRainbowChestable: true }
  - { id: Shopkeeper }
)");
        MissionService::CreateInstance(BlimksSaveService::Instance());
        return *MissionService::Instance();
    }
};

TEST_F(Quests, ProgressStaysWithinTheGoalAndReachesTheRecord) {
    // The quest has to pick up at this stored progress of 1 and not at 0.
    Record().currentQuestStatusList = {{"wins", 1}};
    const auto quest = QuestFactory::GetQuest({.id = "wins", .questType = QuestType::beatLevel, .goalAmount = 5},
                                              BlimksSaveService::Instance());
    std::vector<std::pair<int, int>> changes;
    quest->ProgressChangeEvent.Add([&](Quest*, int from, int to) { changes.emplace_back(from, to); });
    quest->Begin();
    // A second Begin must not subscribe twice, or each published step would count double.
    quest->Begin();

    QuestEventBus::Publish(QuestType::useSuper, 1);
    // From 1 the steps lead to 2, down to the floor of 0 and up to the goal of 5. The last step
    // changes nothing and therefore raises no event.
    for (const int delta : {1, -9999, 99, 1}) {
        QuestEventBus::Publish(QuestType::beatLevel, delta);
    }
    quest->End();
    // After End the quest no longer listens, so it stays complete.
    QuestEventBus::Publish(QuestType::beatLevel, -1);

    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 2}, {2, 0}, {0, 5}}));
    EXPECT_TRUE(quest->IsCompleted());
    EXPECT_EQ(Record().currentQuestStatusList[0].progress, 5);
}

TEST_F(Quests, ADecorationQuestCountsWhatAlreadyStands) {
    // Two lamps stand in locations and the third lies in the inventory, which does not count, so
    // Begin starts from 2.
    Record().placematPositions.npcs = {
        {"a", "Lamp", "here", {0, 0}}, {"b", "Lamp", "there", {0, 0}}, {"c", "Lamp", LocationIds::Inventory, {0, 0}}};
    const auto quest =
        QuestFactory::GetQuest({.questType = QuestType::placeDecoration, .goalAmount = 5, .decorationId = "Lamp"},
                               BlimksSaveService::Instance());
    quest->Begin();
    // A decoration with another id leaves the count alone.
    QuestEventBus::Publish(QuestType::placeDecoration, 1, "Well");
    EXPECT_EQ(quest->Progress(), 2);
    QuestEventBus::Publish(QuestType::placeDecoration, -1, "Lamp");
    EXPECT_EQ(quest->Progress(), 1);
}

TEST_F(Quests, ALocationsCharacterIsKeptBackUntilItsTime) {
    using Ids = std::vector<std::string>;
    const MissionService& missions = StartMissions();
    Record().highestLevelCompletedIndex = 34;
    EXPECT_EQ(missions.GetPossibleBlimkRewards(), Ids{});
    // Index 35 is the first at which the winter character is offered; at 34 there is nobody yet.
    Record().highestLevelCompletedIndex = 35;
    EXPECT_EQ(missions.GetPossibleBlimkRewards(), Ids{"WinterVelvina"});
    Record().highestLevelCompletedIndex = 100;
    // While the winter location is the one for sale, its character is held back, which leaves only
    // the beach one at index 100.
    Record().NewLocationIdForSale = "winterLocation";
    EXPECT_EQ(missions.GetPossibleBlimkRewards(), Ids{"BeachTovikBlimk"});
}

TEST_F(Quests, ADrawnCharacterHoldsAndLateMissionsAlternateWithChests) {
    Record().highestLevelCompletedIndex = 400;
    const std::string drawn = StartMissions().GetNpcRewardForMission(404);
    EXPECT_NE(drawn, "");

    Restart();
    BlimksSaveService::CreateInstance();
    Record().highestLevelCompletedIndex = 400;
    MissionService& missions = StartMissions();
    // The draw must outlast the run, or the reward promised for a mission could change at the next
    // launch.
    EXPECT_EQ(missions.GetNpcRewardForMission(404), drawn);
    // An empty id means that the mission gives a chest and no character. Missions 404, 409 and 414
    // go character, chest, character.
    EXPECT_EQ(missions.GetNpcRewardForMission(409), "");
    EXPECT_NE(missions.GetNpcRewardForMission(414), "");
    EXPECT_EQ(missions.GetNpcRewardForMission(0), "Velvina");
    // The first rewards are fixed and not drawn: BruskBlimk is not even in the table.
    EXPECT_EQ(missions.GetNpcRewardForMission(9), "BruskBlimk");
}

TEST_F(Quests, TheNextMissionIsTheFirstUncollectedPlayableOne) {
    Resources::AddText("LevelData/LevelMetaData.json", R"([{"levelIndex": 1, "isMissionLevel": true}, {"levelIndex": 2},
        {"levelIndex": 499, "isMissionLevel": true}, {"levelIndex": 500, "isMissionLevel": true}])");
    // Reads the level list, so it has to follow the AddText above.
    LevelMetaDatabase::Initialize();
    MissionService& missions = StartMissions();
    EXPECT_EQ(missions.GetMissionRewardIconId(), "TrappedVelvina");
    EXPECT_TRUE(missions.GetMissionRewardIcon());
    missions.SetMissionRewardCollected(1);
    EXPECT_EQ(missions.GetNextMissionLevelIndex(), 499);
    EXPECT_EQ(missions.GetMissionRewardIconId(), "RainbowChest");
    missions.SetMissionRewardCollected(499);
    // Level 500 is also marked as a mission, yet it is not offered once 499 is collected, so no
    // icon is left.
    EXPECT_EQ(missions.GetMissionRewardIconId(), "");
}

TEST_F(Quests, AGiftCycleRestartsAtLaunchOnceItsCooldownIsOver) {
    Record().highestLevelCompletedIndex = 0;
    LocationManager::CreateInstance(BlimksSaveService::Instance(), nullptr);
    const float hours =
        LocationManager::Instance()->GetLocationRewardConfig(LocationIds::Village).value().collectCooldown;
    PlayerRequestLocationData* village = Record().GetPlayerLocation(LocationIds::Village);
    ASSERT_NE(village, nullptr);
    // Exactly the cooldown ago is not yet over, so the first relaunch keeps the gift collected.
    // One second more and the next relaunch clears it.
    village->lastTimeRequested = Clock::Now().AddHours(-hours).Ticks();
    village->mainBlimkCollected = true;

    // The cycle is checked when the manager is created, so creating it again stands for a launch.
    // The village pointer leads into the record, which outlives the managers.
    LocationManager::CreateInstance(BlimksSaveService::Instance(), nullptr);
    EXPECT_TRUE(village->mainBlimkCollected);
    Clock::Advance(TimeSpan::FromSeconds(1));
    LocationManager::CreateInstance(BlimksSaveService::Instance(), nullptr);
    EXPECT_FALSE(village->mainBlimkCollected);
}

TEST_F(Quests, TheEarlyRecordSumsItsBoostersAndDumpsItsLedger) {
    BlimksPlayerInfo info;
    info.boosterInventory.items = {{BoosterType::Aimline, 4}, {BoosterType::ColorClear, 2}};
    (*info.coinTransactions)["a"] = 3;
    EXPECT_EQ(info.GetTotalBoosters(), 2);
    // The dump writes each entry with a trailing comma and space, the last one included.
    EXPECT_NE(info.Dump().find("coinTransactions: (a, 3), \n"), std::string::npos);
}

} // namespace

} // namespace Vektal
