/*
 * Exercises the minimap event feature through its real manager, HUD button, popups and map, with
 * the network replaced by files written into a downloads folder. A test builds events with dates
 * relative to the server's now; Start writes the encrypted table and the level files, then creates
 * the manager over them. From there the tests drive the manager or a HUD or map built from YAML
 * text, and check both what is returned and what lands in the player's save record. That record is
 * the shared state: the manager writes its choice and progress there, and tests also set its
 * fields directly to reach a state quickly. The closing tests check the countdown text, the berry
 * amounts and the map's prize panels and touch areas.
 */
#include "Blimks/Minimap/MinimapEventManager.h"
#include "Blimks/Minimap/BlimksMinimapEventHUD.h"
#include "Blimks/Minimap/MinimapEventPopups.h"
#include "Blimks/Minimap/MinimapMap.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Village/Collection/EntryPopups.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Resources.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Util/JsonRecord.h"
#include "platform/LiveOps/UserResources.h"
#include "services/Constants/GameConstants.h"
#include "services/Encryption/Encryption.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FolderDownloads.h"

namespace Vektal {

namespace {

// Tests begin with no manager. They set any record fields that must be seen from the outset, then
// call Start, so that one table and one player level are in place before the first question is
// asked.
class MinimapEventManagerTest : public EngineTest {
protected:
    // The order matters: the save service must exist before Record is used, and the server time
    // must have arrived before HoursFromNow can build a date. A failed wait marks the test as
    // failed but does not stop the constructor. The constants are fed an empty JSON object, so no
    // test here supplies remote values.
    MinimapEventManagerTest() {
        BlimksSaveService::CreateInstance();
        ServerTime::CreateInternetChecker();
        EXPECT_TRUE(RunUntil(ServerTime::IsServerTimeFetched, 5));
        GameConstants::OnSwrveResourcesUpdated(UserResources::FromJson(Json::object()));
        m_downloads = Scenes::CreatePersistent<FolderDownloads>("Downloads");
    }

    // Returns a reference to the service's live record, not a copy, so a write here is what the
    // manager sees next, and a read shows what the manager has just stored.
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }

    /// A table date `hours` from the server's now, as the device's wall clock reads it.
    static std::string HoursFromNow(double hours) {
        return ServerTime::GetCurrentServerDateTime()
            .WithKind(DateTimeKind::Utc)
            .AddHours(hours)
            .ToLocalTime()
            .ToString(DateTime::DefaultPattern);
    }

    // Start and end are offsets in hours, so -1 and 48 make an event that began an hour ago and
    // ends in two days. Files are numbered from 1 and share the MinimapTest_ prefix, so events in
    // one table use the same files. The default of 3 levels is what the time check's cases count
    // against: 3 wins finish the event, 2 do not.
    static MinimapEventData Event(std::string id, double startHours, double endHours, int levels = 3) {
        MinimapEventData event;
        event.ID = std::move(id);
        event.startDateTime = HoursFromNow(startHours);
        event.endDateTime = HoursFromNow(endHours);
        event.levelsFileList.emplace();
        for (int level = 1; level <= levels; ++level) {
            event.levelsFileList->push_back("MinimapTest_" + std::to_string(level));
        }
        return event;
    }

    /// Writes the table as the content network serves it, and starts the manager over it.
    MinimapEventManager& Start(std::vector<MinimapEventData> events, int playerLevel = 30) {
        // The record keeps the index of the last completed level, one below the level the player
        // is on: playerLevel 30 is stored as 29.
        Record().highestLevelCompletedIndex = playerLevel - 1;
        // This loop has to run before the events are moved into the cohort below. It also
        // dereferences the optional file list, so an event passed to Start must have one, as those
        // made by Event do.
        for (const MinimapEventData& event : events) {
            for (const std::string& file : *event.levelsFileList) {
                Files::Write(FolderDownloads::PathOf(file), "level");
            }
        }
        // One cohort, named A, holds the whole table in the order the events were given, and that
        // order decides which suitable event is picked first.
        std::vector<MinimapEventCohort> cohorts{{.name = "A", .minimapEvents = std::move(events)}};
        Files::Write(FolderDownloads::PathOf(MinimapEventManager::jsonFileName),
                     Encryption::Encrypt(ToJsonText(ToJson(cohorts))));
        // The manager comes last because the tests fire no download event after a plain Start: it
        // must find the table and the levels already on disk.
        MinimapEventManager::CreateInstance(BlimksSaveService::Instance(), m_downloads);
        return *MinimapEventManager::Instance();
    }

    // Persistent, so it can outlast the scene loads made while the manager works over it. Tests
    // invoke its DownloadResultEvent by hand to announce a new table.
    FolderDownloads* m_downloads = nullptr;
};

// Four events are ruled out for one reason apiece before the fifth is taken. At level 30 the first
// needs 40, the second stops at 29, the third ended an hour ago and the fourth is listed as
// played.
TEST_F(MinimapEventManagerTest, TheFirstEventThatSuitsThePlayerBecomesActiveAndStaysSo) {
    MinimapEventData tooHigh = Event("tooHigh", -1, 48);
    tooHigh.requiredLevel = 40;
    MinimapEventData capped = Event("capped", -1, 48);
    capped.maxLevel = 29;
    MinimapEventData over = Event("over", -48, -1);
    MinimapEventData played = Event("played", -1, 48);
    Record().minimapEventsPlayed = {"played"};
    MinimapEventManager& manager = Start({tooHigh, capped, over, played, Event("fits", -1, 48)});

    // Asking for the event is not a plain read: the choice is also stored in the record as the
    // active id, which the checks below rely on.
    const MinimapEventData* event = manager.GetActiveOrUpcomingEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->ID, "fits");
    EXPECT_EQ(Record().activeMinimapEventId, "fits");
    EXPECT_TRUE(manager.isActive());
    EXPECT_FALSE(manager.isComingSoon());

    // Index 45 means level 46, high enough for tooHigh, which stands earlier in the table. The
    // answer stays "fits" because an event already active is kept ahead of a fresh search.
    Record().highestLevelCompletedIndex = 45;
    EXPECT_EQ(manager.GetActiveOrUpcomingEvent()->ID, "fits") << "the active one holds until it is over";
}

// With 12 hours of notice, an event 5 hours away is announced and one 20 hours away is not. The
// later one is listed first, so the test also shows that an event outside its notice is passed
// over and does not block the search.
TEST_F(MinimapEventManagerTest, AnEventWithinItsNoticeIsComingSoonUntilItStarts) {
    MinimapEventData soon = Event("soon", 5, 48);
    soon.hoursBeforeComingSoon = 12;
    MinimapEventData later = Event("later", 20, 48);
    later.hoursBeforeComingSoon = 12;
    MinimapEventManager& manager = Start({later, soon});

    ASSERT_NE(manager.GetActiveOrUpcomingEvent(), nullptr);
    EXPECT_EQ(manager.GetActiveOrUpcomingEvent()->ID, "soon");
    EXPECT_TRUE(manager.isComingSoon());
    EXPECT_FALSE(manager.isActive());
}

TEST_F(MinimapEventManagerTest, WithoutItsFirstLevelFileNoEventIsChosen) {
    MinimapEventData event = Event("missing", -1, 48);
    MinimapEventManager& manager = Start({event});
    // Deleted after Start, which would otherwise write it again. The other two level files remain,
    // so the missing first file alone is enough to hold the event back.
    Files::Delete(FolderDownloads::PathOf("MinimapTest_1"));
    EXPECT_EQ(manager.GetActiveOrUpcomingEvent(), nullptr);
    EXPECT_EQ(manager.GetMissingFiles(event), std::vector<std::string>{"MinimapTest_1"});
    // Putting the file back makes the event available with no new table and no download event, so
    // a refusal for missing files is not remembered.
    Files::Write(FolderDownloads::PathOf("MinimapTest_1"), "level");
    EXPECT_NE(manager.GetActiveOrUpcomingEvent(), nullptr);
}

// Of four entries one survives: a minimum version of 999.0 is out of the app's reach, a minimum
// that is not a version drops its event, and of two entries with the same ID the first is kept.
TEST_F(MinimapEventManagerTest, VersionsAndDuplicatesAreSortedOutByTheTable) {
    MinimapEventData newer = Event("newer", -1, 48);
    newer.minVersion = "999.0";
    MinimapEventData broken = Event("broken", -1, 48);
    broken.minVersion = "soon";
    MinimapEventData first = Event("twice", -1, 48);
    first.requiredLevel = 1;
    MinimapEventData second = Event("twice", -1, 48);
    second.requiredLevel = 2;
    MinimapEventManager& manager = Start({newer, broken, first, second});

    EXPECT_EQ(manager.cohort(), "A");
    const auto events = manager.GetAllMinimapEvents();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0]->ID, "twice");
    EXPECT_EQ(events[0]->requiredLevel, 1);
    // The tuples name the app's version first, while PassesVersion takes the minimum first.
    // Versions compare part by part, and an absent part ranks below a zero, so 1.2 does not reach
    // 1.2.0. An empty app version fails a real minimum, and an empty minimum lets the app through.
    for (const auto& [app, minimum, passes] : std::vector<std::tuple<const char*, const char*, bool>>{
             {"1.2.3", "1.2", true}, {"1.2", "1.2.0", false}, {"", "0.0.1", false}, {"2.0", "", true}}) {
        EXPECT_EQ(MinimapEventDatabase::PassesVersion(minimum, app), passes) << app << " >= " << minimum;
    }
}

TEST_F(MinimapEventManagerTest, WinsLossesAndTheEndOfTheEventLiveInTheRecord) {
    MinimapEventManager& manager = Start({Event("run", -1, 48, 10)});
    ASSERT_NE(manager.GetActiveOrUpcomingEvent(), nullptr);

    // The number passed is the level won, and progress becomes that number: a first call with 4
    // gives 4, not 1.
    manager.RecordLevelWin(4);
    EXPECT_EQ(Record().activeMinimapEventProgress, 4);
    EXPECT_EQ(Record().activeMinimapEventLastLevelOutcome, "WIN");
    manager.RecordLevelLoss();
    EXPECT_EQ(Record().activeMinimapEventLastLevelOutcome, "LOSE");
    manager.ResetMinimapLevelProgress();
    EXPECT_EQ(Record().activeMinimapEventProgress, 0);
    EXPECT_FALSE(manager.ShouldRewardUserForTheCurrentEvent());

    // The event has ten levels, so progress 10 finishes it and the reward falls due; at progress
    // 0, just above, it was not.
    manager.RecordLevelWin(10);
    EXPECT_TRUE(manager.ShouldRewardUserForTheCurrentEvent());
    manager.SetFtuePopupShownToUserToTrue();
    manager.CompleteCurrentEvent();
    // The second call finds no active event and changes nothing, which keeps "run" from being
    // listed twice as played.
    manager.CompleteCurrentEvent();
    EXPECT_EQ(Record().minimapEventsPlayed, std::vector<std::string>{"run"});
    EXPECT_TRUE(Record().activeMinimapEventId.empty());
    EXPECT_EQ(Record().activeMinimapEventProgress, 0);
    EXPECT_FALSE(Record().activeMinimapEventFTUEPopupShown);
    EXPECT_EQ(manager.GetActiveOrUpcomingEvent(), nullptr) << "a played event never comes back";
}

TEST_F(MinimapEventManagerTest, ADamagedTableOffersNothingAndCrashesNothing) {
    MinimapEventManager& manager = Start({Event("run", -1, 48)});
    Files::Write(FolderDownloads::PathOf(MinimapEventManager::jsonFileName), "not encrypted at all");
    // Tells the manager that a new table arrived successfully, so it reads the file again and
    // meets text it cannot decrypt. The load still counts as done, but the earlier events are
    // gone; none had been chosen yet.
    m_downloads->DownloadResultEvent.Invoke(MinimapEventManager::jsonFileName, true);
    EXPECT_TRUE(manager.minimapDataLoaded());
    EXPECT_EQ(manager.GetActiveOrUpcomingEvent(), nullptr);
}

TEST_F(MinimapEventManagerTest, AReplacedTableLastsAsLongAsTheSceneThatMayPointIntoIt) {
    Await(Scenes::Load("EmptyScene"));
    // The pointer returned below leads into the manager's own table, not to a copy. That is why
    // replaced tables have to be held while a scene may still be using them.
    MinimapEventManager& manager = Start({Event("first", -1, 48)});
    const MinimapEventData* shown = manager.GetActiveOrUpcomingEvent();
    ASSERT_NE(shown, nullptr);
    for (int again = 0; again < 3; ++again) {
        m_downloads->DownloadResultEvent.Invoke(MinimapEventManager::jsonFileName, true);
    }
    // What the scene took from the first table still reads.
    EXPECT_EQ(shown->ID, "first");
    // The first table and three replacements make 4.
    EXPECT_EQ(manager.DownloadedTablesHeld(), 4);
    // A scene change lets the replaced tables go and leaves one. The second trip shows that the
    // remaining table is not dropped in turn. After these loads shown must not be read, so the
    // last check asks the manager again.
    for (int trip = 0; trip < 2; ++trip) {
        Await(Scenes::Load("EmptyScene"));
        EXPECT_EQ(manager.DownloadedTablesHeld(), 1);
    }
    EXPECT_EQ(manager.GetActiveOrUpcomingEvent()->ID, "first");
}

TEST_F(MinimapEventManagerTest, CheckpointsReadFromTheirTextForm) {
    AllowError("Unable to parse levelIndex");
    AllowError("Invalid number of parameters");
    // Entries are joined by plus signs and parsed one at a time. The third has a level that is not
    // a number and the fourth has too few fields; both are skipped with an error, and the two good
    // ones keep their order. Empty text gives no list at all, as opposed to an empty one.
    const auto list = MinimapRewardCheckpointData::ListFromText("{4,Gold,0,0}+{6,blimkberry,20,40}+{x,Wood,0,0}+{2}");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2U);
    EXPECT_EQ((*list)[1].ToText(), "{6,blimkberry,20,40}");
    EXPECT_FALSE(MinimapRewardCheckpointData::ListFromText(""));
}

class MinimapEventHUDTest : public MinimapEventManagerTest {
protected:
    MinimapEventHUDTest() { NewPopupService::CreateInstance(); }

    // Gives the key of the open popup, or "none". The ended popup is looked up first, so if both
    // were open only that one would be named; the test's second look after closing would then find
    // the other.
    static std::string OpenPopup() {
        for (const char* key : {"BlimksMinimapEventEndedPopup", "BlimksMinimapEventTimeRunningOutPopup"}) {
            auto* popup = NewPopupService::Instance()->GetPopup<ClosePopup>(key);
            if (popup != nullptr && popup->IsOn()) {
                return key;
            }
        }
        return "none";
    }
};

// The village's time check: the last-hours popup once, and the ended popup only for an event that is not won, since
// a won one still owes its prize, and neither at an entry that has had its popup already. Whatever opens, the flow is
// called back.
TEST_F(MinimapEventHUDTest, TheTimeCheckWarnsOnceAndEndsOnlyAnEventThatIsNotWon) {
    struct Case {
        const char* event;
        int progress;
        bool warned;
        std::string popup;
        bool taken = false;
    };
    const std::string ended = "BlimksMinimapEventEndedPopup";
    const std::string warning = "BlimksMinimapEventTimeRunningOutPopup";
    Start({Event("past", -24, -1), Event("lastHours", -24, 2), Event("hoursToGo", -24, 5)});
    // Events have 3 levels, so 3 is won and 2 is not. With 2 hours left the warning is due, with 5
    // it is not yet. The fourth field says whether the warning was already shown: it silences a
    // second warning but does not hold back the ended popup.
    for (const Case& c : {
             Case{"past", 3, false, "none"},
             Case{"past", 2, true, ended},
             Case{"past", 2, true, "none", true},
             Case{"lastHours", 2, false, warning},
             Case{"lastHours", 2, true, "none"},
             Case{"lastHours", 2, false, "none", true},
             Case{"lastHours", 3, false, "none"},
             Case{"hoursToGo", 2, false, "none"},
         }) {
        SCOPED_TRACE(std::string(c.event) + " with " + std::to_string(c.progress) + " won" +
                     (c.taken ? ", taken" : ""));
        // Each case is an entry of its own.
        EntryPopups::Begin();
        if (c.taken) {
            EntryPopups::Take();
        }
        // The record is set by hand instead of asking the manager, because the manager would not
        // choose "past", whose end is already behind it.
        Record().minimapEventsPlayed.clear();
        Record().activeMinimapEventId = c.event;
        Record().activeMinimapEventProgress = c.progress;
        Record().activeMinimapEventTimeOutPopupShown = c.warned;
        auto* hud = Build("BlimksMinimapEventHUD: {}")->GetComponent<BlimksMinimapEventHUD>();
        int calls = 0;
        hud->CheckState([&calls] { ++calls; });
        RunSeconds(1);
        EXPECT_EQ(OpenPopup(), c.popup);
        // With no popup the flow goes on at once, so one call has been made. With a popup open it
        // must wait: the count is still 0 here and becomes 1 after the close event.
        EXPECT_EQ(calls, c.popup == "none" ? 1 : 0);
        if (c.popup != "none") {
            NewPopupService::Instance()->GetPopup<ClosePopup>(c.popup)->DispatchCloseEvent();
            RunSeconds(1);
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(OpenPopup(), "none");
        }
        if (c.popup == warning) {
            EXPECT_TRUE(Record().activeMinimapEventTimeOutPopupShown);
        }
        // A popup that opens also takes the entry's turn, so the count is the turn taken
        // beforehand plus one for whatever opened. "past" in its second case gives 0 + 1.
        EXPECT_EQ(EntryPopups::Count(), (c.taken ? 1 : 0) + (c.popup == "none" ? 0 : 1));
        // Compares two truths: the event is listed as played exactly when the ended popup was
        // shown. A won event stays off the list because its prize is still owed.
        EXPECT_EQ(Record().minimapEventsPlayed == std::vector<std::string>{c.event}, c.popup == ended);
        // The HUD goes before the next pass, with a moment to run, so that no earlier button is
        // left working on the record while the next case is set up.
        Destroy(hud->GetNode());
        RunSeconds(0.1);
    }
}

TEST_F(MinimapEventHUDTest, TheButtonShakesForASecondAndStaysWhereItStood) {
    Start({Event("lastHours", -24, 2)});
    auto* hud = Build("BlimksMinimapEventHUD: {}")->GetComponent<BlimksMinimapEventHUD>();
    hud->GetNode()->SetLocalPosition({40, 60});
    hud->StartVibrating();
    float furthest = 0;
    // Twenty steps of 0.02 sample the first 0.4 seconds, within the second of shaking. The largest
    // distance has to show real movement yet stay within about one unit of the resting place.
    for (int frame = 0; frame < 20; ++frame) {
        RunSeconds(0.02);
        furthest = std::max(furthest, glm::distance(hud->GetNode()->LocalPosition(), Vec2(40, 60)));
    }
    EXPECT_GT(furthest, 0.1f);
    EXPECT_LE(furthest, 1.01f);
    // Brings the total to 1.4 seconds, past the end of the shake, when the button must be back at
    // the position it had when the shaking began.
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(hud->GetNode()->LocalPosition(), Vec2(40, 60)), 0, 1e-4f);
}

TEST_F(MinimapEventHUDTest, ASecondListenerToPlayIsAFaultThatIsLoggedAndStillHeard) {
    auto* popup = NewPopupService::Instance()->GetPopup<BlimksMinimapEventTimeRunningOutPopup>(
        "BlimksMinimapEventTimeRunningOutPopup");
    ASSERT_NE(popup, nullptr);
    int heard = 0;
    const auto* owner = Build("BlimksMinimapEventHUD: {}")->GetComponent<BlimksMinimapEventHUD>();
    AddPlayListener(*popup, owner, [&heard] { ++heard; });
    EXPECT_EQ(Logged("multiple listeners"), 0);
    AllowError("multiple listeners");
    // The listeners add 1 and 10, so the sum tells who heard the event: 11 means both did, once
    // each. The first registration logged nothing; the second logs one error and is still
    // attached.
    AddPlayListener(*popup, owner, [&heard] { heard += 10; });
    EXPECT_EQ(Logged("Why are we attaching multiple listeners to BlimksMinimapEventTimeRunningOutPopup"), 1);
    popup->PlayEvent.Invoke();
    EXPECT_EQ(heard, 11);
    // The listeners hold a reference to the local counter, and the popup belongs to the service,
    // so they are removed before the counter goes out of scope.
    popup->PlayEvent.RemoveAll(owner);
}

// Thirty hours and 65 seconds is a day, six hours and a little over a minute; from a day up only
// days and hours are shown. Time already past reads as zero, not as a negative.
TEST(MinimapCountdown, ShortensFromADayAndAnHour) {
    EXPECT_EQ(MinimapCountdownText(TimeSpan::FromHours(30) + TimeSpan::FromSeconds(65)), "1d 06h");
    EXPECT_EQ(MinimapCountdownText(TimeSpan::FromSeconds(-3)), "00:00:00");
}

TEST(CheckpointBerries, AreDrawnWithinTheCheckpointsBoundsOrTheBushs) {
    // A plain TEST has no fixture to set up the constants, so it is done here.
    GameConstants::OnSwrveResourcesUpdated(UserResources::FromJson(Json::object()));
    // Amounts are drawn from the minimum up to but not including the maximum, while the figure
    // shown to the player is the maximum itself: 20 and 40 draw 20 to 39 and show 40. When the
    // maximum does not exceed the minimum, the minimum is the one result, so 40 and 20 give 40.
    const struct {
        int minAmount;
        int maxAmount;
        int least;
        int most;
        int shownMost;
    } cases[] = {
        {20, 40, 20, 39, 40}, {-1, -1, 50, 99, 100}, // No amounts: the bush's harvest, never a negative one.
        {30, 30, 30, 30, 30}, {40, 20, 40, 40, 40},  {0, 1, 0, 0, 1},
    };
    for (const auto& [minAmount, maxAmount, least, most, shownMost] : cases) {
        const MinimapRewardCheckpointData checkpoint{5, "blimkberry", minAmount, maxAmount};
        const CheckpointBerries berries = CheckpointBerries::Of(&checkpoint);
        // Started at the opposite extremes so that the first draw sets both. The widest range has
        // 50 values; with an even draw, 400 tries miss a given end about 0.03% of the time.
        int lowest = std::numeric_limits<int>::max();
        int highest = std::numeric_limits<int>::min();
        for (int draw = 0; draw < 400; ++draw) {
            const int amount = berries.Draw();
            lowest = std::min(lowest, amount);
            highest = std::max(highest, amount);
        }
        EXPECT_EQ(lowest, least) << minAmount << " " << maxAmount;
        EXPECT_EQ(highest, most) << minAmount << " " << maxAmount;
        EXPECT_EQ(berries.Most(), shownMost) << minAmount << " " << maxAmount;
    }
    // With no checkpoint the bush's own bounds apply, the same 50 and 100 that stand in for
    // negative amounts.
    EXPECT_EQ(CheckpointBerries::Of(nullptr).least, 50);
    EXPECT_EQ(CheckpointBerries::Of(nullptr).bound, 100);
}

TEST_F(MinimapEventManagerTest, OnlyThePanelOfTheFirstCheckpointAheadShowsAndItListsWhatItGives) {
    RewardSystemService::CreateInstance(BlimksSaveService::Instance(), nullptr);
    MinimapEventData event = Event("panels", -1, 48, 8);
    // Listed with the later level first, so the panel shown must be picked by level and not by
    // place in the list. The -1 amounts make the berry panel fall back to the bush's 50-100.
    event.rewardCheckpoints = {{8, "Gold", 0, 0}, {3, "blimkberry", -1, -1}};
    Start({event});
    // The panel positions are indexed by level minus one: the third pair, 40 and -60, belongs to
    // level 3.
    std::string yaml =
        "MinimapPrefab:\n  rewardButtonPrefab: Minimap/RewardNode\n  normalButtonPrefab: Minimap/Node\n"
        "  rewardPrizePanelPrefab: Minimap/PrizePanel\n  prizePanelPositions: [[0, 0], [0, 0], [40, -60]]\n"
        "  m_buttonPivots: [A1, A2, A3, A4, A5, A6, A7, A8]\nchildren:\n";
    for (int anchor = 1; anchor <= 8; ++anchor) {
        yaml += fmt::format("  A{}: {{ at: [0, {}] }}\n", anchor, anchor * 200);
    }
    const auto panelOf = [](const MinimapPrefab& map, int level) -> Node* {
        Node* node = map.NodeOf(level);
        return node != nullptr ? node->Find("Prize/PrizePanel(Clone)") : nullptr;
    };
    const auto row = [](Node* panel, std::string_view name) {
        Node* value = panel->Find(fmt::format("Bubble/{}/Value", name));
        // A hidden panel still holds its rows.
        return value->Parent()->IsActiveSelf() ? value->GetComponent<Text>()->GetText() : "hidden";
    };

    // With 2 levels won, the checkpoint at 3 is next and its panel shows while the one at 8 exists
    // but is hidden. With 3 won, the first is behind the player and the panel at 8 takes over.
    // Progress is set before Init because the map is laid out from it.
    for (const int progress : {2, 3}) {
        Record().activeMinimapEventProgress = progress;
        auto* map = Build(yaml)->GetComponent<MinimapPrefab>();
        map->Init(MinimapEventManager::Instance()->GetActiveOrUpcomingEvent(), nullptr);
        Node* berries = panelOf(*map, 3);
        Node* chest = panelOf(*map, 8);
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(panelOf(*map, 2), nullptr) << "a plain level has no panel";
        const auto shownBeside = [&](int level) {
            return map->NodeOf(level)->Find("Chest")->GetComponent<Image>()->GetSprite().Id();
        };
        EXPECT_EQ(shownBeside(3), "Icons/Chests/Berries") << "a berry checkpoint shows berries, not a chest";
        EXPECT_EQ(shownBeside(8), "Icons/Chests/Gold");
        EXPECT_EQ(chest->IsActiveSelf(), progress == 3) << progress;
        EXPECT_EQ(row(chest, "Coins"), "x101-150");
        EXPECT_EQ(row(chest, "Berries"), "x81-100");
        if (progress == 2) {
            ASSERT_NE(berries, nullptr);
            EXPECT_TRUE(berries->IsActiveSelf());
            EXPECT_EQ(berries->Parent()->LocalPosition(), Vec2(40, -60)) << "the template's place for level 3";
            EXPECT_EQ(row(berries, "Berries"), "x50-100");
            EXPECT_EQ(row(berries, "Coins"), "hidden");
        } else {
            EXPECT_EQ(berries, nullptr) << "a checkpoint passed has no panel";
        }
    }
}

TEST_F(MinimapEventManagerTest, TheTouchesOfLevelsCloseOnThePathKeepApartAndMeetHalfwayAtTheirWholeSize) {
    // The fixture does not create this service, so a test that builds the map does it first.
    RewardSystemService::CreateInstance(BlimksSaveService::Instance(), nullptr);
    Start({Event("long", -1, 48, 12)});
    // The map screen's path: levels 10 and 11 stand only 60 across and 112 up from each other.
    const std::vector<Vec2> anchors{{-260, -600}, {0, -488},  {260, -376}, {120, -264}, {-160, -152}, {-300, -40},
                                    {-40, 72},    {240, 184}, {60, 296},   {-200, 408}, {-260, 520},  {0, 632}};
    std::string yaml = "MinimapPrefab:\n  rewardButtonPrefab: Minimap/RewardNode\n  normalButtonPrefab: Minimap/Node\n"
                       "  rewardPrizePanelPrefab: Minimap/PrizePanel\n  m_buttonPivots: [";
    std::string children = "children:\n";
    for (std::size_t anchor = 0; anchor < anchors.size(); ++anchor) {
        yaml += fmt::format("{}A{}", anchor == 0 ? "" : ", ", anchor + 1);
        children += fmt::format("  A{}: {{ at: [{}, {}] }}\n", anchor + 1, anchors[anchor].x, anchors[anchor].y);
    }
    auto* map = Build(yaml + "]\n" + children)->GetComponent<MinimapPrefab>();
    map->Init(MinimapEventManager::Instance()->GetActiveOrUpcomingEvent(), nullptr);
    std::vector<Rect> touches;
    for (int level = 1; level <= 12; ++level) {
        const Rect touch = map->NodeOf(level)->Find("Touch")->WorldRect();
        touches.push_back(touch);
        // Every level keeps a touch that a finger can take, however close its neighbour stands.
        EXPECT_EQ(touch.Size(), Vec2(136, 136)) << "level " << level;
        // A touch may be moved, but not so far that the middle of its own node falls outside it.
        EXPECT_TRUE(touch.Contains(map->NodeOf(level)->WorldRect().Center())) << "level " << level;
    }
    // Levels 10 and 11 step back from each other to meet halfway up between them.
    const float halfway = (map->NodeOf(10)->WorldRect().Center().y + map->NodeOf(11)->WorldRect().Center().y) / 2.0f;
    // Taking the anchors as centres, 408 and 520 lie 112 apart and touches 136 high would overlap
    // by 24. Each moves 12 away, so one ends and the other begins at 464.
    EXPECT_FLOAT_EQ(touches[9].max.y, halfway);
    EXPECT_FLOAT_EQ(touches[10].min.y, halfway);
    EXPECT_FLOAT_EQ(touches[0].Center().y, map->NodeOf(1)->WorldRect().Center().y) << "a level with room stays put";
    // Compares every pair once, not just neighbours on the path. Two touches conflict only if they
    // overlap by more than half a unit both across and up, so a shared edge passes.
    for (std::size_t a = 0; a < touches.size(); ++a) {
        for (std::size_t b = a + 1; b < touches.size(); ++b) {
            const Vec2 shared = touches[a].Intersection(touches[b]).Size();
            EXPECT_FALSE(shared.x > 0.5f && shared.y > 0.5f) << "levels " << a + 1 << " and " << b + 1;
        }
    }
}

} // namespace

} // namespace Vektal
