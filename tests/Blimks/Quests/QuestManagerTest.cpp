/*
 * Tests the rules by which QuestManager hands out, swaps, completes and restores quests. The
 * fixture supplies a small quest table, and Start writes the player's level into the record before
 * it initializes the manager, which takes saved quests from that record. New quests come only as
 * frames run, so tests that wait for them move the clock or the record first and then run a few
 * frames. The manager is used through static calls, and several tests start it more than once on
 * purpose.
 */
#include "Blimks/Quests/QuestManager.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Clock.h"
#include "model/Quests/QuestEventBus.h"
#include "services/Catalogues/EncryptedTable.h"
#include "services/Catalogues/QuestDatabase.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Quests/Quest.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FolderDownloads.h"

#include <set>

namespace Vektal {

namespace {

class QuestManagerTest : public EngineTest {
protected:
    QuestManagerTest() {
        BlimksSaveService::CreateInstance();
        // The rows are chosen to be told apart by the rules: pop and pop2 share a type, so they
        // must not be active together, late needs level 90, lamp depends on a decoration, and
        // other belongs to a different cohort.
        Resources::AddText("Catalogues/QuestDatabase.asset.yaml", R"(
type: QuestDatabase
m_questDataList:
  - { id: pop, cohort: CONTROL, questType: popAnyBubble, goalAmount: 100 }
  - { id: pop2, cohort: CONTROL, questType: popAnyBubble, goalAmount: 200 }
  - { id: wins, cohort: CONTROL, questType: beatLevel, goalAmount: 3, questDifficulty: hard }
  - { id: supers, cohort: CONTROL, questType: useSuper, goalAmount: 5 }
  - { id: red, cohort: CONTROL, questType: popRedBubble, goalAmount: 50 }
  - { id: late, cohort: CONTROL, questType: popBlueBubble, goalAmount: 50, requiredLevel: 90 }
  - { id: lamp, cohort: CONTROL, questType: placeDecoration, decorationId: Lamp, goalAmount: 1 }
  - { id: other, cohort: B, questType: openChest, goalAmount: 2 }
)");
    }

    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }

    // The level is turned into the index of the last completed level, so Start(30) stores 29.
    // Without downloads the manager has only the built-in table to work with.
    static void Start(int playerLevel, IDownloadManager* downloads = nullptr) {
        Record().highestLevelCompletedIndex = playerLevel - 1;
        QuestManager::Initialize(BlimksSaveService::Instance(), downloads);
    }

    // Allows a second of difference, as the clock is read again here, after the manager has stored
    // its time.
    static bool IsJustNow(DateTimeOffset time) {
        return DateTimeOffset(Clock::UtcNow()) - time < TimeSpan::FromSeconds(1);
    }

    // Equal types fall together in the set, so a size of three proves that three active quests
    // have three different types.
    static std::set<QuestType> ActiveTypes() {
        std::set<QuestType> types;
        for (const auto& quest : QuestManager::GetActiveQuests()) {
            types.insert(quest->GetQuestData().questType);
        }
        return types;
    }

    // Keeps the order of the active quests, which the test of restored quests compares.
    static std::vector<std::string> ActiveIds() {
        std::vector<std::string> ids;
        for (const auto& quest : QuestManager::GetActiveQuests()) {
            ids.push_back(quest->GetQuestData().id);
        }
        return ids;
    }
};

TEST_F(QuestManagerTest, ThreeQuestsOfThreeTypesComeAtOnceOnReachingTheLevel) {
    Start(22);
    int refreshes = 0;
    QuestManager::RefreshEvent.Add([&] { ++refreshes; });
    RunFrames(3);
    EXPECT_FALSE(QuestManager::IsUnlocked());
    EXPECT_TRUE(QuestManager::GetActiveQuests().empty());

    // Level 23 is reached by changing the record alone. The three quests then arrive together, so
    // the refresh event fires once and not once for each quest.
    Record().highestLevelCompletedIndex = 22;
    RunFrames(3);
    EXPECT_EQ(QuestManager::GetActiveQuests().size(), 3);
    EXPECT_EQ(ActiveTypes().size(), 3);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Record().currentQuestStatusList.size(), 3);
    EXPECT_EQ(Record().encounteredQuests.size(), 3);
    EXPECT_TRUE(IsJustNow(QuestManager::GetLastRefreshTime()));
    // Neither the quest of a later level nor one of another cohort was offered.
    for (const std::string& id : ActiveIds()) {
        EXPECT_NE(id, "late");
        EXPECT_NE(id, "other");
    }
}

TEST_F(QuestManagerTest, AfterACompletionTheNextQuestWaitsForTheCooldown) {
    Start(30);
    RunFrames(2);
    // The pointer belongs to the manager's list and is not used after CompleteQuest, which takes
    // the quest out of that list.
    Quest* first = QuestManager::GetActiveQuests().front().get();
    Clock::Advance(TimeSpan::FromHours(5));
    QuestManager::CompleteQuest(first);
    EXPECT_EQ(QuestManager::GetActiveQuests().size(), 2);
    EXPECT_EQ(Record().currentQuestStatusList.size(), 2);

    // Five hours passed before the completion, so this makes 7.9 hours since the last refresh and
    // the next step 8.1. The new quest comes in between, which shows that the eight hours count
    // from the last refresh and not from the completion.
    Clock::Advance(TimeSpan::FromHours(2.9));
    RunFrames(2);
    EXPECT_EQ(QuestManager::GetActiveQuests().size(), 2);
    Clock::Advance(TimeSpan::FromHours(0.2));
    RunFrames(2);
    EXPECT_EQ(QuestManager::GetActiveQuests().size(), 3);
    EXPECT_EQ(ActiveTypes().size(), 3);
    // The new quest starts a new cooldown: the next refresh is eight hours from now.
    EXPECT_TRUE(IsJustNow(QuestManager::GetNextRefreshTime() - TimeSpan::FromHours(8)));
}

TEST_F(QuestManagerTest, OneSwapForEachLocalDay) {
    Clock::SetZone(TimeSpan::FromHours(2));
    Start(30);
    RunFrames(2);
    // 23:59 local time.
    const DateTime today = Clock::Today();
    // With a zone of +2 hours, 23:59 local time is 21:59 UTC. A minute later a new local day
    // begins while the UTC date stays the same, so a rule based on UTC days would fail below.
    Clock::SetUtcNow((today + TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59)) - TimeSpan::FromHours(2));
    ASSERT_TRUE(QuestManager::CanChangeQuest());

    Quest* old = QuestManager::GetActiveQuests().at(1).get();
    // Type and id are copied before the swap, as the old quest leaves the list with it and its
    // pointer is not used again.
    const QuestType oldType = old->GetQuestData().questType;
    const std::string oldId = old->GetQuestData().id;
    Quest* added = QuestManager::ChangeQuest(old);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added->GetQuestData().questType, oldType);
    EXPECT_EQ(QuestManager::GetActiveQuests().size(), 3);
    EXPECT_EQ(QuestManager::GetQuestStatus(oldId), nullptr);
    EXPECT_EQ(ActiveTypes().size(), 3);
    EXPECT_FALSE(QuestManager::CanChangeQuest());

    Clock::Advance(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(QuestManager::CanChangeQuest());
    // A clock set back before the last swap allows none.
    Clock::Advance(-TimeSpan::FromHours(30));
    EXPECT_FALSE(QuestManager::CanChangeQuest());
}

TEST_F(QuestManagerTest, TheRecordsQuestsComeBackWithTheirProgress) {
    // "gone" is not in the table and is dropped. Of the four that remain only the first three fit,
    // so "red" goes too and the record shrinks to the same three, in their saved order.
    Record().currentQuestStatusList = {{"gone", 4}, {"wins", 2, true}, {"pop", 40}, {"supers", 1}, {"red", 9}};
    Record().encounteredQuests = {{"wins", 1}};
    Start(30);
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"wins", "pop", "supers"}));
    EXPECT_EQ(Record().currentQuestStatusList.size(), 3);
    EXPECT_EQ(QuestManager::GetActiveQuests().front()->Progress(), 2);
    EXPECT_TRUE(QuestManager::IsQuestSeen(*QuestManager::GetActiveQuests().front()));

    std::vector<std::pair<int, int>> changes;
    QuestManager::QuestProgressChangeEvent.Add([&](Quest*, int from, int to) { changes.emplace_back(from, to); });
    // Beating a level reaches the one active quest of that type: it goes from 2 to its goal of 3,
    // and the other two report no change.
    QuestEventBus::Publish(QuestType::beatLevel, 1);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 3}}));
    EXPECT_TRUE(QuestManager::GetActiveQuests().front()->IsCompleted());

    // A second start does not count twice.
    Start(30);
    QuestEventBus::Publish(QuestType::popAnyBubble, 5);
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(QuestManager::GetQuestStatus("pop")->progress, 45);
}

TEST_F(QuestManagerTest, NoDecorationQuestForADecorationTheRecordHolds) {
    // The lamp lies in the inventory and is not placed anywhere. Owning it is enough to rule the
    // quest out.
    Record().placematPositions.npcs = {{"l1", "Lamp", LocationIds::Inventory, {0, 0}}};
    Start(30);
    // A single draw could miss the lamp just by picking another row, so the draw is repeated many
    // times.
    for (int round = 0; round < 40; ++round) {
        const QuestData* next = QuestManager::GetNextQuestData();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next->id, "lamp");
    }
}

TEST_F(QuestManagerTest, AnEmptyCohortOffersNothingAndSaysSoOnce) {
    GameConstants::Tables().strings[ConstantKeys::ToviksQuestSheetGroup] = "EMPTY";
    Record().currentQuestStatusList = {{"wins", 2}};
    Start(30);
    // The manager looks for quests again as frames pass, so many frames are run to show that the
    // message is not logged on each of them.
    RunFrames(30);
    EXPECT_TRUE(QuestManager::GetActiveQuests().empty());
    // The cohort lacks the quest, so it leaves the record.
    EXPECT_TRUE(Record().currentQuestStatusList.empty());
    EXPECT_EQ(Logged("Unable to find remaining quests!"), 1);
}

TEST_F(QuestManagerTest, QuestsOffLeaveTheRecordAlone) {
    GameConstants::Tables().ints[ConstantKeys::ToviksQuestIsOn] = 0;
    Record().currentQuestStatusList = {{"wins", 2}};
    Start(30);
    RunFrames(2);
    EXPECT_TRUE(QuestManager::GetActiveQuests().empty());
    EXPECT_FALSE(QuestManager::HasNextQuest());
    EXPECT_FALSE(QuestManager::CanChangeQuest());
    // Unlike the empty cohort, which clears the saved quest, switching quests off must keep it, so
    // that the progress is there when they are switched on again.
    EXPECT_EQ(Record().currentQuestStatusList.size(), 1);
}

TEST_F(QuestManagerTest, ABadCadenceFallsBackToTheDefault) {
    // Spaces around the names are trimmed and the empty entry in the middle is skipped, which
    // leaves two difficulties and logs no error.
    GameConstants::Tables().strings[ConstantKeys::ToviksQuestDifficultyCadence] = " hard, ,easy ";
    Start(30);
    EXPECT_EQ(QuestManager::GetDifficultyCadence(),
              (std::vector<QuestDifficulty>{QuestDifficulty::hard, QuestDifficulty::easy}));
    // One unknown name rejects the whole list, including the valid "easy", and the default of 20
    // entries is used.
    GameConstants::Tables().strings[ConstantKeys::ToviksQuestDifficultyCadence] = "easy, tricky";
    Start(30);
    EXPECT_EQ(QuestManager::GetDifficultyCadence().size(), 20);
    EXPECT_EQ(Logged("There was a parsing error!"), 1);
}

TEST_F(QuestManagerTest, ADownloadedTableServesOnlyWhenItIsSound) {
    auto* downloads = Scenes::CreatePersistent<FolderDownloads>("Downloads");
    const auto path = FolderDownloads::PathOf(QuestManager::jsonFileName);
    const std::vector<QuestData> good = {
        {.id = "chests", .cohort = "CONTROL", .questType = QuestType::openChest, .goalAmount = 10}};
    // The row is well formed, but its decoration does not exist. That alone must be enough to turn
    // the downloaded table down.
    const std::vector<QuestData> unknownItem = {{.id = "stool",
                                                 .cohort = "CONTROL",
                                                 .questType = QuestType::placeDecoration,
                                                 .goalAmount = 1,
                                                 .decorationId = "NoSuchThing"}};
    const std::vector<QuestData> otherCohort = {
        {.id = "x", .cohort = "B", .questType = QuestType::beatLevel, .goalAmount = 2}};
    struct Case {
        std::string name;
        std::function<void()> write;
        bool serves;
    };
    // The cases fail at different stages: reading an empty file, decrypting, parsing JSON that was
    // cut off before it was encrypted, and checking the rows. Each must lead back to the built-in
    // table.
    const std::vector<Case> cases = {
        {"sound", [&] { EncryptedTable::Write(path, good); }, true},
        {"an unknown decoration", [&] { EncryptedTable::Write(path, unknownItem); }, false},
        {"no row of the cohort", [&] { EncryptedTable::Write(path, otherCohort); }, false},
        {"not encrypted", [&] { Files::Write(path, R"([{"id":"a"}])"); }, false},
        {"cut short", [&] { Files::Write(path, Encryption::Encrypt("[{\"id\":")); }, false},
        {"empty", [&] { Files::Write(path, ""); }, false},
    };
    for (const Case& c : cases) {
        c.write();
        Start(30, downloads);
        const QuestDatabase* table = QuestManager::GetDatabase();
        // "chests" exists only in the sound download and "wins" only in the built-in table, so the
        // two lookups tell which table is in use.
        EXPECT_EQ(table->GetQuestData("chests", "CONTROL") != nullptr, c.serves) << c.name;
        if (!c.serves) {
            EXPECT_NE(table->GetQuestData("wins", "CONTROL"), nullptr) << c.name;
        }
        // Removing the file keeps a case from leaving its table to a later start.
        std::filesystem::remove(path);
    }
    // Five of the six cases are turned down, and each logs the message once.
    EXPECT_EQ(Logged("Error loading Quest from CDN, using built-in Database"), 5);
    EXPECT_EQ(downloads->requests.size(), 0); // it never says that it is ready
}

} // namespace

} // namespace Vektal
