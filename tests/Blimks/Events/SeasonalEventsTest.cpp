/*
 * Checks the sums behind an event's goal and the life of a seasonal event from the served table to
 * the finished goal. The fixture joins a save record, an event manager and a folder of downloads;
 * a test fills the manager's table, calls the manager's static functions and reads the outcome
 * from the save record. Rows carry their times as text, which count only once parsed, and Init
 * starts an event only when the server's time is known. A test that expects a start therefore does
 * both before it calls Init.
 */
#include "Blimks/Events/EventTableDownload.h"
#include "Blimks/Events/Seasonal/SeasonalEventManager.h"
#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Clock.h"
#include "engine/Util/JsonRecord.h"
#include "model/Events/EventGoal.h"
#include "model/Events/EventTime.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Encryption/Encryption.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FolderDownloads.h"

namespace Vektal {
namespace {

constexpr int Red = 1;
constexpr int Blue = 8;
constexpr int Green = 4;

// The prices fit a straight fall from the base to half of it, given in whole tens. At 30 of 100 a
// base of 500 loses 15 percent, which makes 425 and comes out as 420; a base of 333 with no
// progress comes out as 330. Progress below 0 costs the full base.
TEST(EventGoal, TheRestOfAGoalCostsLessAsItNearsAndNeverBelowHalf) {
    const struct {
        int base, progress, amount, price;
    } cases[] = {
        {500, 30, 100, 420},
        {1000, 0, 100, 1000},
        {1000, 100, 100, 500},
        {333, 0, 10, 330},
        // A goal of 0 is reached as soon as it exists; beyond the goal the price is the goal's.
        {500, 0, 0, 250},
        {500, 300, 100, 250},
        {500, -20, 100, 500},
    };
    for (const auto& [base, progress, amount, price] : cases) {
        EXPECT_EQ(EventGoal::PayToWinCost(base, progress, amount), price)
            << base << " at " << progress << "/" << amount;
    }
}

// An entry of the colour list is a mask, and it counts when it shares a bit with the bubble. Red
// meets both Red and Red | Blue and so counts twice, while Blue meets the second alone. An empty
// list sets no condition, so whatever pops counts once; the list of supers follows the same rule
// and compares names with regard to case.
TEST(EventGoal, ABubbleCountsOnceForEachListedColourThatCoversIt) {
    const std::vector<int> redAndRedOrBlue{Red, Red | Blue};
    EXPECT_EQ(EventGoal::PopCount(Red, redAndRedOrBlue), 2);
    EXPECT_EQ(EventGoal::PopCount(Blue, redAndRedOrBlue), 1);
    EXPECT_EQ(EventGoal::PopCount(Green, redAndRedOrBlue), 0);
    EXPECT_EQ(EventGoal::PopCount(0, redAndRedOrBlue), 2) << "a colourless bubble fits every entry";
    EXPECT_EQ(EventGoal::PopCount(Green, {}), 1);
    EXPECT_EQ(EventGoal::SuperCount({"Fire", "Fire", "Ice"}, "Fire"), 2);
    EXPECT_EQ(EventGoal::SuperCount({"Fire"}, "fire"), 0);
    EXPECT_EQ(EventGoal::SuperCount({}, "Ice"), 1);
    EXPECT_EQ(EventGoal::ProgressRatio(30, 100), 0.3F);
    EXPECT_EQ(EventGoal::ProgressRatio(130, 100), 1.3F);
    // With an amount of 0 there is nothing to divide by: a progress of 3 reads as complete, and a
    // progress of 0 as not begun.
    EXPECT_EQ(EventGoal::ProgressRatio(3, 0), 1.0F);
    EXPECT_EQ(EventGoal::ProgressRatio(0, 0), 0.0F);
}

std::string Written(DateTime local) {
    return local.ToString("MM/dd/yyyy HH:mm:ss");
}

// Builds a row that is running by default: it began an hour ago and lasts 48 hours, so 47 remain.
// A positive hoursFromNow gives an event that is still to come. The times stay text until the
// table parses them.
SeasonalEventData SeasonalRow(std::string id, EventMissionType type, int amount, int hoursFromNow = -1,
                              int hours = 48) {
    SeasonalEventData event;
    event.ID = std::move(id);
    event.missionType = type;
    event.amount = amount;
    event.basePayToWinCost = 500;
    event.requiredLevel = 5;
    // Taken once, so that start and end are exactly the given hours apart.
    const DateTime now = Clock::Now();
    event.startDateTime = Written(now.AddHours(hoursFromNow));
    event.endDateTime = Written(now.AddHours(hoursFromNow + hours));
    return event;
}

class SeasonalEvents : public EngineTest {
protected:
    SeasonalEvents() {
        // A zone without an offset keeps the written local times equal to UTC.
        Clock::SetZone(TimeSpan());
        // The save service comes first because the manager is handed its instance.
        BlimksSaveService::CreateInstance();
        SeasonalEventManager::CreateInstance(BlimksSaveService::Instance(), &m_downloads);
        Record().highestLevelCompletedIndex = 10;
        // Puts the player in cohort A, whose rows the tests expect Init to choose from. The
        // constants outlive a test, hence the removal in the destructor.
        GameConstants::Tables().strings[ConstantKeys::SeasonalDataGroup] = "A";
    }
    ~SeasonalEvents() override {
        GameConstants::Tables().strings.Remove(ConstantKeys::SeasonalDataGroup);
        // Before the downloads that it listens to.
        DestroyImmediate(SeasonalEventManager::Instance()->GetNode());
    }

    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    static SeasonalEventDatabase& Table() { return SeasonalEventManager::Instance()->Database(); }
    // Replaces the whole table and parses its dates, as rows with unparsed dates do not run.
    static void Use(std::vector<SeasonalEventCohort> cohorts) {
        Table().cohorts = std::move(cohorts);
        Table().ParseDateTimesInData();
    }
    void FetchServerTime() {
        ServerTime::CreateInternetChecker();
        ASSERT_TRUE(RunUntil(ServerTime::IsServerTimeFetched, 4));
    }

    FolderDownloads m_downloads;
};

// Starting an event also notes its ID in seasonalEventsPlayed. Resetting clears the active event
// but keeps that list, which is why the next Init moves on to spring and the one after finds
// nothing, although both windows are still open.
TEST_F(SeasonalEvents, OfTwoEventsThatRunAtOnceOnlyTheFirstStarts) {
    Use({{"A",
          {SeasonalRow("winter", EventMissionType::PopBubbles, 100),
           SeasonalRow("spring", EventMissionType::UseSuper, 5)}}});
    SeasonalEventManager::Init();
    EXPECT_EQ(Record().activeSeasonalEventId, "") << "no event starts before the server's time is known";
    FetchServerTime();
    SeasonalEventManager::Init();
    EXPECT_EQ(Record().activeSeasonalEventId, "winter");
    EXPECT_EQ(Record().seasonalEventsPlayed, std::vector<std::string>{"winter"}) << "the second is not burnt unseen";
    EXPECT_EQ(Record().activeSeasonalEventCohortName, "A");

    SeasonalEventManager::ResetSeasonalEventData();
    SeasonalEventManager::Init();
    EXPECT_EQ(Record().activeSeasonalEventId, "spring");
    SeasonalEventManager::ResetSeasonalEventData();
    SeasonalEventManager::Init();
    EXPECT_EQ(Record().activeSeasonalEventId, "") << "each event runs once for a player";
}

TEST_F(SeasonalEvents, TheScanStopsAtAnEventWhoseFilesAreNotHereAndRefusesNamesThatAreNoFileNames) {
    AllowError("no plain file name");
    FetchServerTime();
    SeasonalEventData played = SeasonalRow("played", EventMissionType::PopBubbles, 10);
    SeasonalEventData waiting = SeasonalRow("waiting", EventMissionType::PopBubbles, 10);
    waiting.filesToDownload = {"WinterArt.png"};
    Use({{"A", {played, waiting, SeasonalRow("later", EventMissionType::WinLevels, 3)}}});
    // An event that was already played is passed over, whereas one with missing files ends the
    // scan.
    Record().seasonalEventsPlayed = {"played"};
    SeasonalEventManager::Init();
    EXPECT_EQ(Record().activeSeasonalEventId, "") << "the third waits for the second's files";

    Files::Write(FolderDownloads::PathOf("WinterArt.png"), "picture");
    SeasonalEventManager::Init();
    EXPECT_EQ(Record().activeSeasonalEventId, "waiting");

    // The picture is in the folder by now, so a name with a path in it must be refused for its
    // form.
    for (const std::string name : {"../WinterArt.png", "art/WinterArt.png", "..", ""}) {
        SeasonalEventData event = waiting;
        event.filesToDownload = {name};
        EXPECT_FALSE(SeasonalEventManager::HaveSeasonalEventFilesDownloaded(event)) << name;
    }
}

// The record holds an index counted from 0: with index 8 completed, level 9 is done and level 10
// is next. A required level of 10 is thus met and 11 is not.
TEST_F(SeasonalEvents, TheNextLevelMustReachTheEventsLevelAndTheWindowEnds) {
    FetchServerTime();
    Record().highestLevelCompletedIndex = 8;
    SeasonalEventData ten = SeasonalRow("ten", EventMissionType::PopBubbles, 10);
    ten.requiredLevel = 10;
    SeasonalEventData eleven = ten;
    eleven.ID = "eleven";
    eleven.requiredLevel = 11;
    // The event out of reach is listed first, so the scan has to step over it to find the other.
    Use({{"A", {eleven, ten}}});
    const SeasonalEventManager& manager = *SeasonalEventManager::Instance();
    EXPECT_TRUE(manager.IsSeasonalEventInProgress(&Table().cohorts[0].seasonalEvents[1]));
    EXPECT_FALSE(manager.IsSeasonalEventInProgress(&Table().cohorts[0].seasonalEvents[0]));
    SeasonalEventManager::Init();
    EXPECT_EQ(Record().activeSeasonalEventId, "ten");

    EXPECT_TRUE(SeasonalEventManager::seasonalEventInProgress());
    // The window opened an hour before the test and lasts 48 hours, so this lands about an hour
    // past its end.
    Clock::Advance(TimeSpan::FromHours(48));
    EXPECT_FALSE(SeasonalEventManager::seasonalEventInProgress()) << "over at its end";
}

TEST_F(SeasonalEvents, ALevelsCountReachesTheRecordOnlyWhenSavedAndTheGoalThenGivesTheChest) {
    FetchServerTime();
    SeasonalEventData reds = SeasonalRow("reds", EventMissionType::PopBubbles, 3);
    reds.color = {Red, Red | Blue};
    Use({{"A", {reds}}});
    SeasonalEventManager::Init();
    // The state keeps a count of its own for the running level; the record changes when the state
    // is handed back through SetNewSeasonalEventData.
    auto level = SeasonalEventManager::GetCurrentSeasonalEventState();
    ASSERT_TRUE(level);
    auto* red = Node::Create("Red")->AddComponent<ColoredBubble>();
    red->SetBubbleColorMask(static_cast<BubbleColorMask>(Red));
    level->BubblePopped(*red);
    level->SuperActivated("Fire");
    level->WinLevel("Fire");
    EXPECT_EQ(level->progress, 2) << "a red counts twice; a super and a win count nothing here";
    EXPECT_EQ(Record().activeSeasonalEventProgress, 0) << "a lost level saves nothing";
    EXPECT_FALSE(SeasonalEventManager::HasCompletedSeasonalEvent());

    // The second red brings the count from 2 to 4, past the goal of 3. The price then rests at its
    // floor, half of 500.
    level->BubblePopped(*red);
    SeasonalEventManager::SetNewSeasonalEventData(*level, true);
    EXPECT_EQ(Record().activeSeasonalEventProgress, 4);
    EXPECT_TRUE(SeasonalEventManager::HasCompletedSeasonalEvent());
    EXPECT_TRUE(SeasonalEventManager::ShouldRewardPlayerIfSeasonalEventComplete());
    EXPECT_EQ(SeasonalEventManager::GetCurrentSeasonalEventState()->PayToWinCost(), 250);
    SeasonalEventManager::ResetSeasonalEventData();
    EXPECT_FALSE(SeasonalEventManager::GetCurrentSeasonalEventState());
    EXPECT_EQ(Record().seasonalEventsPlayed, std::vector<std::string>{"reds"});
}

// The amounts tell which row was found: the two rows named shared differ only in 5 and 7. Cohort B
// stands first in the table, so a match by position would show.
TEST_F(SeasonalEvents, TheActiveEventIsFoundInItsCohortThenControlThenAnyAndAnUnknownOneBlocksNewOnes) {
    FetchServerTime();
    Use({{"B", {SeasonalRow("only-b", EventMissionType::WinLevels, 3)}},
         {"CONTROL", {SeasonalRow("shared", EventMissionType::WinLevels, 7)}},
         {"A",
          {SeasonalRow("shared", EventMissionType::WinLevels, 5),
           SeasonalRow("fresh", EventMissionType::WinLevels, 1)}}});
    const auto amountOf = [](std::string id, std::string cohort) {
        Record().activeSeasonalEventId = std::move(id);
        Record().activeSeasonalEventCohortName = std::move(cohort);
        const auto state = SeasonalEventManager::GetCurrentSeasonalEventState();
        // The definition is a static member, read only after the call above has returned a state.
        return state ? ActiveSeasonalEvent::seasonalEventData->amount : -1;
    };
    EXPECT_EQ(amountOf("shared", "A"), 5);
    EXPECT_EQ(amountOf("shared", "gone"), 7) << "an unknown cohort: CONTROL's";
    EXPECT_EQ(amountOf("only-b", "A"), 3) << "then any cohort's";
    EXPECT_EQ(amountOf("nowhere", "A"), -1);
    // The row named fresh is running and has not been played, so nothing but the unresolved ID
    // keeps it from starting.
    SeasonalEventManager::Init();
    EXPECT_EQ(Record().activeSeasonalEventId, "nowhere") << "an id without a definition stays, and blocks newer events";
}

// The later event is listed first, so the answer cannot come from the order of the table. When
// nothing falls within the eight days, a row with an empty ID comes back. The countdown of 51
// hours, 4 minutes and 5 seconds shows days and hours and drops the rest.
TEST_F(SeasonalEvents, TheCalendarSeesAWeekAheadButNotNineDays) {
    Use({{"A",
          {SeasonalRow("nine", EventMissionType::WinLevels, 3, 9 * 24),
           SeasonalRow("seven", EventMissionType::WinLevels, 3, 7 * 24)}}});
    EXPECT_EQ(SeasonalEventManager::GetNextSeasonalEventInDays(8).ID, "seven");
    Use({{"A", {SeasonalRow("nine", EventMissionType::WinLevels, 3, 9 * 24)}}});
    EXPECT_EQ(SeasonalEventManager::GetNextSeasonalEventInDays(8).ID, "");
    EXPECT_EQ(EventTime::CountdownText(TimeSpan::FromSeconds(((2 * 24 + 3) * 60 + 4) * 60 + 5)), "2d 03h");
}

TEST_F(SeasonalEvents, ADamagedDownloadLeavesNoEventAndAGoodOneIsDated) {
    AllowError("SeasonalEventDatabase.json");
    FetchServerTime();
    const auto path = FolderDownloads::PathOf(SeasonalEventManager::jsonFileName);
    // Three depths of damage: text that does not decrypt, a JSON array where an object belongs,
    // and an object whose cohorts are a number.
    for (const std::string& damaged : {std::string("not encrypted at all"), Encryption::Encrypt("[1, 2]"),
                                       Encryption::Encrypt(R"({"cohorts": 7})")}) {
        // The table is filled before each round, so finding it empty proves that the failed load
        // cleared it.
        Use({{"A", {SeasonalRow("in-use", EventMissionType::WinLevels, 3)}}});
        Files::Write(path, damaged);
        EventTableDownload table(SeasonalEventManager::jsonFileName,
                                 [](std::string_view encrypted) { return Table().LoadFromJsonString(encrypted); });
        // The file is already in the folder, and the table has been loaded by the time Start
        // returns.
        table.Start(&m_downloads);
        EXPECT_TRUE(Table().cohorts.empty()) << damaged;
        SeasonalEventManager::Init();
        EXPECT_EQ(Record().activeSeasonalEventId, "");
    }
    SeasonalEventDatabase served;
    served.cohorts = {{"A", {SeasonalRow("served", EventMissionType::PopBubbles, 9)}}};
    Files::Write(path, Encryption::Encrypt(ToJsonText(ToJson(served))));
    EventTableDownload table(SeasonalEventManager::jsonFileName,
                             [](std::string_view encrypted) { return Table().LoadFromJsonString(encrypted); });
    table.Start(&m_downloads);
    ASSERT_EQ(Table().cohorts.size(), 1U);
    EXPECT_NE(Table().cohorts[0].seasonalEvents[0].parsedStartTime, DateTime::MinValue()) << "a download is dated";
    SeasonalEventManager::Init();
    EXPECT_EQ(Record().activeSeasonalEventId, "served");

    // The same content read as plain JSON loads well but leaves the dates unparsed at their
    // minimum.
    ASSERT_TRUE(Table().LoadFromPlainJson(ToJsonText(ToJson(served))));
    EXPECT_EQ(Table().cohorts[0].seasonalEvents[0].parsedStartTime, DateTime::MinValue())
        << "the built-in copy keeps its events from ever running";
}

} // namespace
} // namespace Vektal
