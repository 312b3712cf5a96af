/*
 * Tests the rules of the dated village events: streaks, unlimited hearts, the daily gift and the
 * calendar that lists events. Table dates are the device's wall clock, so many tests set Clock's
 * zone and time by hand before they ask which event is running. Streak and hearts tables list
 * events by cohort, and an event runs from its start up to, but not including, its end. Three
 * fixtures create the save service first, since the services under test work on its record, and
 * the streak tests fetch the server's time where an event is to be active.
 */
#include "Blimks/Events/DailyGift.h"
#include "Blimks/Events/EventTableDownload.h"
#include "Blimks/Events/EventsCalendarPopup.h"
#include "Blimks/Events/StreakEventPopup.h"
#include "Blimks/Events/StreakEventsManager.h"
#include "Blimks/Events/UnlimitedHeartsEvents.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Clock.h"
#include "engine/Util/JsonRecord.h"
#include "model/Events/EventTime.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Encryption/Encryption.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FolderDownloads.h"

namespace Vektal {
namespace {

BoosterTouple Booster(BoosterType type) {
    return {type, 1};
}

StreakEventData Streak(std::string id, std::string start, int hours, int requiredLevel = 0,
                       StreakLoseType lose = StreakLoseType::CompleteDrop, std::string minVersion = {}) {
    StreakEventData event;
    event.id = std::move(id);
    event.startDate = std::move(start);
    event.hourDuration = hours;
    event.requiredLevel = requiredLevel;
    event.streakLoseType = lose;
    event.minVersion = std::move(minVersion);
    event.firstStreakReward = Booster(BoosterType::SuperFill);
    event.secondStreakReward = Booster(BoosterType::MoreBubbles);
    event.thirdStreakReward = Booster(BoosterType::VerticalZap);
    return event;
}

std::string Written(DateTime local) {
    return local.ToString("MM/dd/yyyy HH:mm:ss");
}

// The shared clock and dates

TEST(EventTime, TableDatesAreTheDevicesWallClockWhereverItIs) {
    for (const int hoursAhead : {-5, 0, 2, 9}) {
        // The same text means a different instant in each zone: 10:00 at nine hours ahead is 01:00
        // UTC, at five behind 15:00 UTC. Read back as local time it is 10:00 in all four.
        Clock::SetZone(TimeSpan::FromHours(hoursAhead));
        const auto start = EventTime::ParseTableDate("06/10/2027 10:00:00");
        ASSERT_TRUE(start);
        EXPECT_EQ(*start, DateTime(2027, 6, 10, 10).AddHours(-hoursAhead)) << hoursAhead;
        EXPECT_EQ(start->ToLocalTime().Hour(), 10);
    }
    Clock::SetZone(TimeSpan());
    EXPECT_TRUE(EventTime::ParseTableDate("2027-06-10 10:00"));
    EXPECT_FALSE(EventTime::ParseTableDate("next tuesday"));
}

TEST(EventTime, CountdownsShortenFromADayAndAnHour) {
    // From a day on, minutes and seconds are dropped: 49 h and 65 s are "2d 01h". Below a day all
    // three parts are shown, and a negative or absent time reads as zero.
    EXPECT_EQ(EventTime::CountdownText(TimeSpan::FromHours(49) + TimeSpan::FromSeconds(65)), "2d 01h");
    EXPECT_EQ(EventTime::CountdownText(TimeSpan::FromHours(23) + TimeSpan::FromSeconds(65)), "23:01:05");
    EXPECT_EQ(EventTime::CountdownText(TimeSpan::FromSeconds(9)), "00:00:09");
    EXPECT_EQ(EventTime::CountdownText(TimeSpan::FromSeconds(-3)), "00:00:00");
    EXPECT_EQ(EventTime::CountdownText(std::nullopt), "00:00:00");
}

TEST(EventTime, VersionsCompareByTheirParts) {
    // A part that is absent ranks below a written 0, so 1.2 does not meet 1.2.0 while 1.2.0 meets
    // 1.2. Parts compare as numbers, which puts 1.10 above 1.9. A minimum that is unreadable, or a
    // single number such as "1", lets nobody in among these cases, and an unreadable app version
    // still meets 0.0.0.
    const struct {
        std::string_view minimum, app;
        bool passes;
    } cases[] = {{"", "0.1", true},      {"1.9", "1.10.0", true},  {"1.2.0", "1.2", false},
                 {"1.2", "1.2.0", true}, {"2.0", "1.99.9", false}, {"1.x", "9.9", false},
                 {"0.0.1", "", false},   {"0.0.0", "junk", true},  {"1", "5.0", false}};
    for (const auto& [minimum, app, passes] : cases) {
        EXPECT_EQ(EventTime::MeetsVersionRequirement(minimum, app), passes) << minimum << " for " << app;
    }
}

TEST(EventTime, TheCalendarsWindowReachesEightDaysAhead) {
    // In `valid` the first number is the start in days from now, the second the length in hours. A
    // start 7 days ahead is inside the 8-day reach and 9 is outside; an event begun a day ago for
    // 30 hours has 6 left, one begun 3 days ago for 24 is over.
    const DateTime now(2027, 3, 1, 12);
    const auto valid = [&](double startInDays, double hours) {
        return EventTime::IsValidDateTime(now.AddDays(startInDays), now.AddDays(startInDays).AddHours(hours), 8, now);
    };
    EXPECT_TRUE(valid(7, 48));
    EXPECT_FALSE(valid(9, 48));
    EXPECT_TRUE(valid(-1, 30)) << "running";
    EXPECT_FALSE(valid(-3, 24)) << "over";
    EXPECT_FALSE(EventTime::IsValidDateTime(std::nullopt, now, 8, now));
}

// Streak events

TEST(StreakRule, AWinClimbsToThreeAndALossFallsByTheEventsRule) {
    EXPECT_EQ(StreakRule::AfterWin(0), 1);
    EXPECT_EQ(StreakRule::AfterWin(2), 3);
    EXPECT_EQ(StreakRule::AfterWin(3), 3);
    for (const int level : {0, 1, 3}) {
        EXPECT_EQ(StreakRule::AfterLoss(level, StreakLoseType::CompleteDrop), 0);
        EXPECT_EQ(StreakRule::AfterLoss(level, StreakLoseType::OneDrop), std::max(level - 1, 0));
    }
}

TEST(StreakEventsDatabase, TheFirstEventOfTheCohortThatThePlayerMayJoinIsCurrent) {
    Clock::SetZone(TimeSpan());
    StreakEventsDatabase table;
    // Order matters here, both of cohorts and of events. In A the first event has no readable
    // date, the second asks for level 20 and the third for version 9.0, so a level 5 player on 1.0
    // falls through to the last two.
    table.UpdateData({{"B", {Streak("other", "03/01/2027 00:00:00", 240)}},
                      {"A",
                       {Streak("unreadable", "soon", 240), Streak("high", "03/01/2027 00:00:00", 240, 20),
                        Streak("new", "03/01/2027 00:00:00", 240, 0, StreakLoseType::OneDrop, "9.0"),
                        Streak("first", "03/02/2027 10:00:00", 48), Streak("second", "03/02/2027 00:00:00", 240)}}});
    const auto at = [&](DateTime when, int level) {
        const StreakEventData* event = table.GetEventByDate(when, level, "A", "1.0");
        return event != nullptr ? event->id : std::string("none");
    };
    // Both of the last two events run at this time and the one listed first wins. It ends at 10:00
    // on 4 March, 48 hours after its start, and that instant already belongs to the second.
    EXPECT_EQ(at(DateTime(2027, 3, 2, 10), 5), "first");
    EXPECT_EQ(at(DateTime(2027, 3, 4, 9, 59, 59), 5), "first");
    EXPECT_EQ(at(DateTime(2027, 3, 4, 10), 5), "second") << "the window ends at start + hours";
    EXPECT_EQ(at(DateTime(2027, 3, 2, 10), 20), "high");
    EXPECT_EQ(at(DateTime(2027, 3, 1, 12), 5), "none");
    EXPECT_EQ(table.GetEventDataById("other")->id, "other");

    const auto next = [&](std::string_view cohort, DateTime now) {
        const StreakEventData* event = table.GetNextEventInDays(8, cohort, "1.0", now);
        return event != nullptr ? event->id : std::string("none");
    };
    EXPECT_EQ(next("A", DateTime(2027, 2, 22)), "high") << "no level is asked for here";
    EXPECT_EQ(next("unknown", DateTime(2027, 2, 22)), "other") << "the first pair stands in";
    EXPECT_EQ(next("A", DateTime(2027, 2, 1)), "none");
}

TEST(StreakEventsDatabase, TheBoostersAreNamedInOrder) {
    EXPECT_EQ(Streak("a", "", 1).BoostersInOrder(), "SuperFill+MoreBubbles+VerticalZap");
}

class StreakEvents : public EngineTest {
protected:
    StreakEvents() {
        Clock::SetZone(TimeSpan());
        BlimksSaveService::CreateInstance();
        StreakEventsManager::CreateInstance(BlimksSaveService::Instance(), nullptr);
        Record().highestLevelCompletedIndex = 10;
        // Both events began an hour ago and last three, so two hours remain. Written gets UTC
        // here, which equals local time because the zone was set to zero first.
        const DateTime now = Clock::UtcNow();
        StreakEventsManager::Instance()->Database().UpdateData(
            {{"A",
              {Streak("running", Written(now.AddHours(-1)), 3),
               Streak("forgiving", Written(now.AddHours(-1)), 3, 0, StreakLoseType::OneDrop)}}});
    }

    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    // Kept out of the constructor because one test needs the time not to be fetched. ASSERT_TRUE
    // leaves only this helper on failure; the test that called it goes on.
    void FetchServerTime() {
        ServerTime::CreateInternetChecker();
        ASSERT_TRUE(RunUntil(ServerTime::IsServerTimeFetched, 4));
    }
};

TEST_F(StreakEvents, WithoutTheServersTimeNoEventStartsOrEnds) {
    Record().currentStreakEventId = "running";
    Record().currentStreakProgress = 2;
    // Five hours take the event past its end, yet without the server's time it is neither active
    // nor ended, and a win leaves the streak at 2.
    Clock::Advance(TimeSpan::FromHours(5));
    EXPECT_FALSE(StreakEventsManager::GetActiveEvent());
    EXPECT_FALSE(StreakEventsManager::GetEndedEvent());
    StreakEventsManager::RecordLevelWon();
    EXPECT_EQ(Record().currentStreakEventId, "running");
    EXPECT_EQ(Record().currentStreakProgress, 2);
}

TEST_F(StreakEvents, OnlyTheJoinedEventIsActiveInALevelAndItsStreakFollowsTheRule) {
    FetchServerTime();
    EXPECT_FALSE(StreakEventsManager::GetActiveEvent()) << "not joined, and not in the village";
    StreakEventsManager::RecordLevelWon();
    EXPECT_EQ(Record().currentStreakProgress, 0);

    // The event handed in has no start and no hours. The id is what counts: the active event is
    // then found in the table, even with a group constant that names no cohort there.
    StreakEventsManager::JoinEvent(Streak("forgiving", "", 0));
    GameConstants::Tables().strings[ConstantKeys::StreakEventsGroup] = "elsewhere";
    ASSERT_TRUE(StreakEventsManager::GetActiveEvent());
    EXPECT_EQ(StreakEventsManager::GetActiveEvent()->id, "forgiving");
    // Four wins reach 3, the cap; one loss under OneDrop gives 2, and under the CompleteDrop of
    // "running" a loss gives 0.
    for (int win = 0; win < 4; ++win) {
        StreakEventsManager::RecordLevelWon();
    }
    EXPECT_EQ(Record().currentStreakProgress, 3);
    StreakEventsManager::RecordLevelLost();
    EXPECT_EQ(Record().currentStreakProgress, 2);

    Record().currentStreakEventId = "running";
    StreakEventsManager::RecordLevelLost();
    EXPECT_EQ(Record().currentStreakProgress, 0);
    GameConstants::Tables().strings.Remove(ConstantKeys::StreakEventsGroup);
}

TEST_F(StreakEvents, AnEndedEventIsFoundBeforeItIsCleared) {
    FetchServerTime();
    Record().currentStreakEventId = "running";
    Record().currentStreakProgress = 3;
    Record().userViewedStreakProgress = 3;
    Clock::Advance(TimeSpan::FromHours(2));
    ASSERT_TRUE(StreakEventsManager::GetEndedEvent());
    EXPECT_EQ(StreakEventsManager::GetEndedEvent()->id, "running");
    EXPECT_FALSE(StreakEventsManager::GetActiveEvent());
    StreakEventsManager::RecordLevelWon();
    EXPECT_EQ(Record().currentStreakEventId, "running") << "looking clears nothing before the end is shown";
    EXPECT_EQ(Record().currentStreakProgress, 3);
    // Clears the id, the streak and the viewed streak, and notes the id as ended. GetEndedEvent
    // has to be asked before it, since the record then no longer holds the id to find the event
    // by.
    StreakEventsManager::CompleteCurrentEvent();
    EXPECT_EQ(Record().currentStreakEventId, "");
    EXPECT_EQ(Record().currentStreakProgress + Record().userViewedStreakProgress, 0);
    EXPECT_EQ(Record().streakEventsEnded, std::vector<std::string>{"running"}) << "its end was shown";

    Record().currentStreakEventId = "gone from the table";
    EXPECT_FALSE(StreakEventsManager::GetEndedEvent());
    EXPECT_FALSE(StreakEventsManager::GetActiveEvent());
    EXPECT_EQ(Record().currentStreakEventId, "gone from the table") << "an unknown id is left alone";

    // A joined event that a new table moves to a later start is not over: no end is shown, the streak is kept.
    Record().currentStreakEventId = "running";
    Record().currentStreakProgress = 2;
    StreakEventsManager::Instance()->Database().UpdateData(
        {{"A", {Streak("running", Written(Clock::UtcNow().AddHours(20)), 3)}}});
    EXPECT_FALSE(StreakEventsManager::GetEndedEvent());
    EXPECT_FALSE(StreakEventsManager::GetActiveEvent());
    EXPECT_EQ(Record().currentStreakProgress, 2);
}

TEST_F(StreakEvents, ADamagedDownloadLeavesTheTableInUse) {
    AllowError("StreakEventsDatabaseV3.json");
    FolderDownloads downloads;
    Files::Write(FolderDownloads::PathOf(StreakEventsManager::FileName), "not encrypted at all");
    EventTableDownload table(StreakEventsManager::FileName, [](std::string_view encrypted) {
        return StreakEventsManager::Instance()->Database().LoadFromJsonString(encrypted);
    });
    table.Start(&downloads);
    // The one cohort is the fixture's own table: Start met text that cannot be decrypted and left
    // it as it was.
    EXPECT_EQ(StreakEventsManager::Instance()->Database().CohortDataList().size(), 1U);

    Files::Write(FolderDownloads::PathOf(StreakEventsManager::FileName), Encryption::Encrypt(R"({"not": "a list"})"));
    EXPECT_FALSE(table.ReadLocalCopy());
    std::vector<StreakEventsCohortDataPair> rows{{"B", {Streak("downloaded", "01/01/2027 00:00:00", 5)}}};
    Files::Write(FolderDownloads::PathOf(StreakEventsManager::FileName), Encryption::Encrypt(ToJsonText(ToJson(rows))));
    EXPECT_TRUE(table.ReadLocalCopy());
    EXPECT_EQ(StreakEventsManager::Instance()->Database().GetEventDataById("downloaded")->hourDuration, 5);
}

TEST_F(StreakEvents, ATableThatOutlivesItsDownloadManagerEndsWithoutTouchingIt) {
    // As when the scene that holds both is torn down with the download manager first: it is freed while the table
    // still waits for it to be ready.
    auto downloads = std::make_unique<FolderDownloads>();
    auto table =
        std::make_unique<EventTableDownload>(StreakEventsManager::FileName, [](std::string_view) { return true; });
    // There is no EXPECT: the test passes if the last reset does not reach through the pointer
    // given to Start, whose target is freed by then.
    table->Start(downloads.get());
    downloads.reset();
    table.reset();
}

TEST(StreakEventPopup, EachLevelLightsItsOwnCrown) {
    // Rows are levels and columns crowns. A level lights one crown and not those below it, none at
    // 0, and level 4, past the top, keeps the third lit.
    const int lit[][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}};
    for (int level = 0; level < 5; ++level) {
        for (int crown = 0; crown < 3; ++crown) {
            EXPECT_EQ(StreakEventPopupView::IsCrownLit(crown, level), lit[level][crown] == 1) << level << crown;
        }
    }
}

// Unlimited-hearts events

class HeartsEvents : public EngineTest {
protected:
    HeartsEvents() {
        BlimksSaveService::CreateInstance();
        UnlimitedHeartsEventManager::CreateInstance(nullptr);
        // The key lives in the device's preferences and not in the save record, so a new save
        // service does not remove it; a key left by an earlier test would use up the new player's
        // hour.
        Preferences::DeleteKey(UnlimitedHeartsEventManager::NewPlayerEventKey);
    }

    static void LoadTable(std::vector<UnlimitedHeartsCohortDataPair> rows) {
        ASSERT_TRUE(UnlimitedHeartsEventManager::Instance()->Database().LoadFromJsonString(
            Encryption::Encrypt(ToJsonText(ToJson(rows)))));
    }
};

TEST_F(HeartsEvents, AnEventRunsFromItsLocalStartForItsHours) {
    Clock::SetZone(TimeSpan::FromHours(3));
    UnlimitedHeartsEventDatabase table;
    // At three hours ahead, 18:00 in the table is 15:00 UTC, hence the -3 in `at`. "evening" runs
    // from 18:00 to 21:00 and the other from 17:00 to 22:00; while both run the first listed is
    // taken, and at 21:00 sharp only the other is left.
    table.UpdateData({{"CONTROL",
                       {{"evening", "05/04/2027 18:00:00", 3, "UH_EventDesc"},
                        {"overlapping", "05/04/2027 17:00:00", 5, "UH_EventDesc"}}}});
    const auto at = [&](int hour, int minute, int second) {
        const auto* event = table.GetEventByDate(DateTime(2027, 5, 4, hour, minute, second).AddHours(-3), "CONTROL");
        return event != nullptr ? event->id : std::string("none");
    };
    EXPECT_EQ(at(18, 0, 0), "evening");
    EXPECT_EQ(at(20, 59, 59), "evening");
    EXPECT_EQ(at(21, 0, 0), "overlapping");
    EXPECT_EQ(at(17, 30, 0), "overlapping");
    EXPECT_EQ(at(22, 0, 0), "none");
    Clock::SetZone(TimeSpan());
}

TEST_F(HeartsEvents, TheNewPlayersHourComesOnceOnThisDevice) {
    // An empty table still has to be loaded: the test after this one shows that no event is given
    // without one, even in group A.
    LoadTable({});
    EXPECT_FALSE(UnlimitedHeartsEventManager::GetCurrentEvent()) << "only in its group";
    GameConstants::Tables().strings[ConstantKeys::ABInfinteLives] = "A";
    BlimksSaveService::Record().highestLevelCompletedIndex = 0;
    EXPECT_FALSE(UnlimitedHeartsEventManager::GetCurrentEvent()) << "only before the first win";
    BlimksSaveService::Record().highestLevelCompletedIndex = -1;
    // Index -1 means that no level has been won, index 0 that the first has. With an empty table
    // the event is made on the spot: it starts at the current time, within a second, and lasts one
    // hour.
    const auto event = UnlimitedHeartsEventManager::GetCurrentEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->hourDuration, 1);
    EXPECT_EQ(event->messageLocalizationId, "UH_EventDesc");
    EXPECT_NEAR((*event->ParsedStartDate() - Clock::UtcNow()).TotalSeconds(), 0, 1);
    // The record is emptied but the device's preferences are not, so the hour is known to have
    // been given.
    BlimksSaveService::Instance()->ClearLocalPlayerData();
    EXPECT_FALSE(UnlimitedHeartsEventManager::GetCurrentEvent()) << "a new record does not bring it back";
    GameConstants::Tables().strings.Remove(ConstantKeys::ABInfinteLives);
}

TEST_F(HeartsEvents, WithoutATableThereIsNoEvent) {
    GameConstants::Tables().strings[ConstantKeys::ABInfinteLives] = "A";
    EXPECT_FALSE(UnlimitedHeartsEventManager::GetCurrentEvent());
    GameConstants::Tables().strings.Remove(ConstantKeys::ABInfinteLives);
}

// The daily gift

class DailyGift : public EngineTest {
protected:
    DailyGift() {
        BlimksSaveService::CreateInstance();
        RewardSystemService::CreateInstance(BlimksSaveService::Instance(), nullptr);
    }
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
};

TEST_F(DailyGift, TheTablesChestsAreOfTheirDayAndOwnedCharactersAreSkipped) {
    DailyGiftRewardsDatabase table;
    // There are 28 entries counted from 0, with chests at 0, 6 and 24. GetBoxTypeForDay counts
    // from 1, so index 6 is its day 7, gold, and index 24 its day 25, the fourth of a week and
    // silver: 25 - 21 = 4.
    std::vector<DailyRewardData> days(28);
    for (const int chest : {0, 6, 24}) {
        days[chest].isChest = true;
    }
    days[1] = {.boosterType = BoosterType::CoinsSingle, .amount = 75};
    days[2].npcIds = {"Velvina", "BruskBlimk"};
    days[3].npcIds = {"Velvina"};
    table.SetEntries(days);
    // The character is added after the entries are set, so ownership is judged when GetReward is
    // called. Entry 2 then passes over Velvina for the next name, and entry 3 has no one left.
    Record().AddNpcToInventory("Velvina", *BlimkDatabase::Instance(), false, LocationIds::Inventory, int2::zero);
    RewardSystemService& rewards = *RewardSystemService::Instance();
    GameConstants::Tables().strings[ConstantKeys::FtueAbtestGroup] = "A";
    EXPECT_EQ(RewardSystemService::GetBoxTypeForDay(7), ChestType::Gold);
    EXPECT_EQ(RewardSystemService::GetBoxTypeForDay(25), ChestType::Silver);
    EXPECT_TRUE(table.IsChestDay(6) && table.IsChestDay(24) && !table.IsChestDay(1) && !table.IsChestDay(40));
    EXPECT_FALSE(table.GetReward(6, rewards, Record())->boosters.empty());
    EXPECT_EQ(table.GetReward(1, rewards, Record())->boosters.front().quantity, 75);
    EXPECT_EQ(table.GetReward(2, rewards, Record())->boosters.front().NPCID, "BruskBlimk");
    EXPECT_TRUE(table.GetReward(3, rewards, Record())->boosters.empty()) << "all owned";
    EXPECT_FALSE(table.GetReward(28, rewards, Record()));
    GameConstants::Tables().strings.Remove(ConstantKeys::FtueAbtestGroup);
}

TEST_F(DailyGift, TheWeekGivesWoodWoodWoodSilverWoodWoodGold) {
    // The eighth value checks that the week starts over after gold.
    const ChestType week[] = {ChestType::Wood, ChestType::Wood, ChestType::Wood, ChestType::Silver,
                              ChestType::Wood, ChestType::Wood, ChestType::Gold, ChestType::Wood};
    for (int day = 0; day < 8; ++day) {
        EXPECT_EQ(RewardSystemService::GetBoxTypeForDay(day + 1), week[day]) << day;
    }
}

TEST_F(DailyGift, OneGiftForEachLocalDayWhateverTheClockDoes) {
    const DateTime now = Clock::Now();
    // The streak kept is the day of the last gift, from 0, and the result is the day due now: 5
    // yesterday gives 6. No value means that nothing is due today.
    const auto dayAfterGiftOn = [&](double daysAgo, int streak) {
        Record().dailyGiftLastTimeAwarded = DateTimeOffset(now.AddDays(-daysAgo));
        Record().dailyGiftStreak = streak;
        return Record().GetDailyGiftDay();
    };
    EXPECT_EQ(dayAfterGiftOn(1, 5), 6);
    EXPECT_EQ(dayAfterGiftOn(2, 5), 0) << "a day missed starts over";
    EXPECT_EQ(dayAfterGiftOn(0, 5), std::nullopt);
    EXPECT_EQ(dayAfterGiftOn(-3, 5), std::nullopt) << "a clock set back gives nothing until it has caught up";
    Record().dailyGiftLastTimeAwarded = DateTimeOffset();
    EXPECT_EQ(Record().GetDailyGiftDay(), 0);

    // With no day due nothing is written, so the date stays at its default; with day 3 the streak
    // and today's date are stored, and a second gift is refused.
    DailyGiftAction::SetDailyGiftSaveData(Record(), std::nullopt);
    EXPECT_EQ(Record().dailyGiftLastTimeAwarded, DateTimeOffset());
    DailyGiftAction::SetDailyGiftSaveData(Record(), 3);
    EXPECT_EQ(Record().dailyGiftStreak, 3);
    EXPECT_EQ(Record().GetDailyGiftDay(), std::nullopt);
}

TEST_F(DailyGift, TheGatesComeFromLiveOpsOrTheirDefaults) {
    EXPECT_EQ(DailyGiftAction::HoursToActivate(), 24);
    EXPECT_EQ(DailyGiftAction::LevelToActivate(), 8);
    EXPECT_TRUE(DailyGiftAction::IsWeeklyCalendar());
}

// The events calendar

TEST(EventsCalendar, TopRowsFirstLockedRowsLastByLevel) {
    const DateTime now(2027, 3, 1, 12);
    const auto row = [&](std::string id, double startInDays, int level, bool top = false) {
        EventCalendarData data;
        data.id = std::move(id);
        data.type = EventType::SteakEvent;
        data.startDate = now.AddDays(startInDays);
        data.endDate = data.startDate.AddDays(2);
        data.minLevelToUnlock = level;
        data.isTopEvent = top;
        return data;
    };
    // The rows go in shuffled. "top" leads though it has not begun, then the running row before
    // the coming one; "locked-low" precedes "locked-high" by level 50 against 90, although only
    // the latter has begun.
    const auto ordered =
        EventsCalendarPopup::Order({row("coming", 3, 0), row("locked-high", -1, 90), row("running", -1, 0),
                                    row("locked-low", 2, 50), row("top", 0.5, 0, true)},
                                   now);
    std::vector<std::string> ids;
    for (const EventCalendarData& data : ordered) {
        ids.push_back(*data.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"top", "running", "coming", "locked-low", "locked-high"}));
    // Hours are not folded into days here, as CountdownText does from a day on: two days and 3 s
    // read 48:00:03.
    EXPECT_EQ(EventsCalendarUiElement::TimeLeftText(TimeSpan::FromDays(2) + TimeSpan::FromSeconds(3)), "48:00:03");
}

class EventsCalendarClock : public EngineTest {};

TEST_F(EventsCalendarClock, TheChooseOneRowRunsFromLocalMidnightToLocalMidnightInAnyZone) {
    // 01:30 on the 2nd at three hours ahead of UTC, and 20:00 on the 1st at five behind: both early and late in the
    // local day, the row runs now and counts down to the next local midnight.
    const DateTime utcNow(2027, 5, 1, 22, 30, 0, DateTimeKind::Utc);
    for (const auto [hoursAhead, leftHours] : {std::pair{3.0, 22.5}, {-5.0, 4.0}, {0.0, 1.5}}) {
        Clock::SetZone(TimeSpan::FromHours(hoursAhead));
        // Only the zone behind UTC is moved on, by 2.5 hours to 01:00 UTC, which is 20:00 on the
        // 1st there and leaves 4 hours. At zero, 22:30 leaves 1.5.
        Clock::SetUtcNow(utcNow.AddHours(hoursAhead < 0 ? 2.5 : 0));
        const DateTime now = Clock::UtcNow();
        const EventCalendarData row = EventsCalendarPopup::ChooseOneRow(4);
        EXPECT_LT(row.startDate, now) << hoursAhead;
        EXPECT_GT(row.endDate, now) << hoursAhead;
        EXPECT_EQ(row.endDate - now, TimeSpan::FromHours(leftHours)) << hoursAhead;
        EXPECT_EQ(row.endDate - row.startDate, TimeSpan::FromDays(1)) << hoursAhead;
        EXPECT_TRUE(row.isTopEvent && row.showTimer);
        EXPECT_EQ(row.minLevelToUnlock, 4);
    }
    Clock::SetZone(TimeSpan());
}

} // namespace
} // namespace Vektal
