/*
 * Checks which local reminders the game schedules, when they fire and under which text, first
 * through pure rule functions and then through the running game. The rule tests pass levels and
 * times straight in. The fixture tests drive the pause flag: pausing makes the game schedule its
 * reminders, and resuming has to cancel them all. Results are read from the platform's schedule by
 * numeric id, measured against the controllable clock. The sources of challenge and event data are
 * shared, so the fixture keeps a copy and puts it back after each test.
 */
#include "engine/Core/Engine.h"
#include "engine/Util/Clock.h"
#include "platform/Notifications/StandInNotifications.h"
#include "platform/Platform.h"
#include "publisher/Notifications/LocalNotifications.h"
#include "tests/publisher/PublisherTest.h"

namespace Vektal {
namespace {

using Ids = LocalNotifications::Ids;

// Searches the platform's schedule for the first entry with this id and gives its distance from
// the current clock time. Rounding to the nearest minute absorbs the moments that pass between
// scheduling and reading, so tests can compare whole minutes. An id that is not scheduled gives an
// empty result, which is distinct from zero minutes.
std::optional<int> MinutesUntil(int id) {
    for (const LocalNotification& notification : Platform::Notifications().Scheduled()) {
        if (notification.id == id) {
            return static_cast<int>(std::lround((notification.fireTime - Clock::UtcNow()).TotalMinutes()));
        }
    }
    return std::nullopt;
}

// With 1, 9, 19 and 24 as the level arguments, the table walks both sides of each boundary. Levels
// up to 1 give the first reminder and 2 to 10 the villain's. The argument 19 covers 18 and 19, and
// 24 covers 23 and 24. The gaps at 11, 17, 20 and 25 give no reminder.
TEST(LocalNotificationRules, TheSpecificCharacterReminderFollowsTheHighestLevel) {
    struct Case {
        int highest;
        std::optional<Ids> expected;
    };
    // Brusk's window (8, 9) lies below 11, so the villain's reminder always takes it.
    const Case cases[] = {{-1, Ids::UnlockVelvina}, {1, Ids::UnlockVelvina}, {2, Ids::BeatVorrask},
                          {9, Ids::BeatVorrask},    {10, Ids::BeatVorrask},  {11, std::nullopt},
                          {17, std::nullopt},       {18, Ids::UnlockQuillo}, {19, Ids::UnlockQuillo},
                          {20, std::nullopt},       {23, Ids::UnlockTumbel}, {24, Ids::UnlockTumbel},
                          {25, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(LocalNotifications::SpecificCharacterReminder(c.highest, 1, 9, 19, 24), c.expected) << c.highest;
    }
}

TEST(LocalNotificationRules, ARetentionKeyIsOneOfSixVariants) {
    std::set<std::string> keys;
    // The variant is drawn at random, so many draws are needed to meet all six. With even draws
    // the chance of missing one in 200 is about 6 * (5/6)^200, which is negligible. Comparing
    // whole sets catches both a missing variant and an unexpected seventh.
    for (int draw = 0; draw < 200; ++draw) {
        keys.insert(LocalNotifications::RetentionKey(Ids::Retention14D));
    }
    const std::set<std::string> expected{"NOTIF_RETENTION_14D_1", "NOTIF_RETENTION_14D_2", "NOTIF_RETENTION_14D_3",
                                         "NOTIF_RETENTION_14D_4", "NOTIF_RETENTION_14D_5", "NOTIF_RETENTION_14D_6"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(LocalNotifications::GetNotePrefsKey("short"), "notif_short");
    // The cohort key takes the first ten characters of the text: "Your hearts are full" becomes
    // "Your heart". Texts that share their first ten characters therefore share a key.
    EXPECT_EQ(LocalNotifications::GetNoteAbCohortPrefsKey("Your hearts are full"), "notif_Your heart_abCohort");
}

TEST(LocalNotificationRules, TheChallengeEndingAndEventStartsFollowTheClockAndTheLevel) {
    const DateTime now = DateTime::FromUnixSeconds(1'800'000'000);
    // The reminder is set two hours before the end: with 3 hours left it falls 1 hour from now.
    // Exactly 2 hours left already gives none, so the remaining time must be strictly greater.
    EXPECT_EQ(LocalNotifications::ChallengeEndingTime(TimeSpan::FromHours(3), now), now + TimeSpan::FromHours(1));
    EXPECT_EQ(LocalNotifications::ChallengeEndingTime(TimeSpan::FromHours(2), now), std::nullopt);
    EXPECT_EQ(LocalNotifications::ChallengeEndingTime(TimeSpan::FromMinutes(30), now), std::nullopt);

    struct Case {
        std::optional<DateTime> start;
        int requiredLevel;
        bool announced;
    };
    const DateTime tomorrow = now + TimeSpan::FromDays(1);
    // The player's highest completed level index is 10.
    const Case cases[] = {{tomorrow, 12, true}, {tomorrow, 13, false},
                          {tomorrow, 0, true},  {now - TimeSpan::FromMinutes(1), 0, false},
                          {now, 0, false},      {std::nullopt, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(LocalNotifications::AnnouncesStart({Ids::StreakEvent, c.start, c.requiredLevel}, 10, now),
                  c.announced)
            << c.requiredLevel;
    }
}

// Runs the reminders inside a started game. Each test begins unpaused with an empty schedule, so
// whatever it finds there was scheduled by its own steps.
class LocalNotificationsTest : public PublisherTest {
protected:
    void SetUp() override {
        PublisherTest::SetUp();
        // Copied before any test replaces a source, because TearDown has to restore the state that
        // was there at the start.
        m_sources = LocalNotifications::GameSources();
        StartSdk();
        // A fatal failure in SetUp keeps the test body from running, so the instance can be
        // dereferenced below and in the tests.
        ASSERT_NE(LocalNotifications::Instance(), nullptr);
        GetEngine().SetPaused(false);
        LocalNotifications::Instance()->CancelAllNotifications();
    }
    void TearDown() override {
        // The tests install lambdas that capture their local variables by reference. Those locals
        // are gone by now, so the sources are restored before the base class tears the game down.
        LocalNotifications::GameSources() = m_sources;
        PublisherTest::TearDown();
    }
    // Sets the pause flag and then runs one frame, so that the game has had a turn to react before
    // a test reads the schedule.
    void Background() {
        GetEngine().SetPaused(true);
        RunFrames(1);
    }
    void Foreground() {
        GetEngine().SetPaused(false);
        RunFrames(1);
    }

private:
    LocalNotifications::Sources m_sources;
};

TEST_F(LocalNotificationsTest, TwoHeartsShortRemindsAtTheRefillAndComingBackCancelsAll) {
    Player().SetHearts(3);
    Player().SetExtraHearts(0);
    // Two hearts are missing and the refill began 10 minutes ago. The reminder is due in 50
    // minutes, which makes 60 minutes for two hearts, or 30 for each.
    Player().SetHeartReplenishStartTime(DateTimeOffset(Clock::UtcNow() - TimeSpan::FromMinutes(10)));
    Background();
    EXPECT_EQ(MinutesUntil(100), 50);
    // The four retention reminders are counted from the moment of pausing: 1, 7, 14 and 30 days.
    EXPECT_EQ(MinutesUntil(114), 24 * 60);
    EXPECT_EQ(MinutesUntil(115), 7 * 24 * 60);
    EXPECT_EQ(MinutesUntil(116), 14 * 24 * 60);
    EXPECT_EQ(MinutesUntil(117), 30 * 24 * 60);
    Foreground();
    EXPECT_TRUE(Platform::Notifications().Scheduled().empty());
    EXPECT_FALSE(LocalNotifications::Instance()->HasSetNotifs());

    // Full, or with extra hearts, there is nothing to announce; the rest is scheduled anew.
    for (const auto [hearts, extra] : {std::pair{5, 0}, std::pair{3, 2}}) {
        Player().SetHearts(hearts);
        Player().SetExtraHearts(extra);
        // Moving the clock shows that the reminders are counted afresh. One kept from the earlier
        // pause would read 1435 minutes here instead of 1440.
        Clock::Advance(TimeSpan::FromMinutes(5));
        Background();
        EXPECT_EQ(MinutesUntil(100), std::nullopt);
        EXPECT_EQ(MinutesUntil(114), 24 * 60);
        Foreground();
    }
}

TEST_F(LocalNotificationsTest, AMissingTextSendsNothingAndADueOneFires) {
    AllowError("could not be properly localized. Type: CollectCoins");
    LocalNotifications& notifications = *LocalNotifications::Instance();
    // A key without a text leaves the schedule untouched and logs the error allowed above.
    notifications.ScheduleNotification(TimeSpan::FromMinutes(5), Ids::CollectCoins, "NO_KEY NOTIF_COLLECT_COINS");
    EXPECT_EQ(MinutesUntil(128), std::nullopt);

    notifications.ScheduleNotification(TimeSpan::FromMinutes(5), Ids::CollectCoins, "first");
    // Scheduling the same id again replaces the earlier entry, so one reminder remains, with the
    // later text and time.
    notifications.ScheduleNotification(TimeSpan::FromMinutes(9), Ids::CollectCoins, "second");
    ASSERT_EQ(Platform::Notifications().Scheduled().size(), 1u);
    EXPECT_EQ(Platform::Notifications().Scheduled()[0].text, "second");
    // Ten minutes pass the second reminder's nine, so it moves from the scheduled list to the
    // fired one.
    Clock::Advance(TimeSpan::FromMinutes(10));
    auto& tray = dynamic_cast<StandInNotifications&>(Platform::Notifications());
    ASSERT_FALSE(tray.Fired().empty());
    EXPECT_EQ(tray.Fired().back().text, "second");
    EXPECT_TRUE(tray.Scheduled().empty());
}

TEST_F(LocalNotificationsTest, TheChallengeEndingAndTheEventStartsAreAnnouncedAtTheirTimes) {
    Record().highestLevelCompletedIndex = 10;
    std::optional<TimeSpan> challengeLeft = TimeSpan::FromHours(3);
    const DateTime now = Clock::UtcNow();
    auto& sources = LocalNotifications::GameSources();
    // Captured by reference, so that the loop at the end can change the remaining time without
    // installing a new source.
    sources.challengeRemaining = [&] { return challengeLeft; };
    sources.upcomingEvents = [now] {
        using U = LocalNotifications::UpcomingStart;
        // Each row tests one rule at highest index 10: level 12 is within reach and 13 is not, two
        // starts of one kind compete for a single id, and the last start already lies in the past.
        return std::vector<U>{{Ids::StreakEvent, now + TimeSpan::FromDays(5), 12},
                              {Ids::LevelChallenge, now + TimeSpan::FromDays(2), 13},
                              {Ids::Castle, now + TimeSpan::FromHours(5), 5},
                              {Ids::Castle, now + TimeSpan::FromHours(9), 5},
                              {Ids::BerryHill, now - TimeSpan::FromHours(1), 5}};
    };
    Background();
    EXPECT_EQ(MinutesUntil(111), 60);
    EXPECT_EQ(MinutesUntil(124), 5 * 24 * 60);
    EXPECT_EQ(MinutesUntil(125), std::nullopt) << "two levels more than the player can reach";
    EXPECT_EQ(MinutesUntil(126), 9 * 60) << "the later of one kind stays";
    EXPECT_EQ(MinutesUntil(127), std::nullopt) << "already begun";
    Foreground();
    EXPECT_TRUE(Platform::Notifications().Scheduled().empty());

    // Ending within two hours, or no challenge at all: nothing for it, the rest as before.
    for (const auto left : {std::optional(TimeSpan::FromMinutes(90)), std::optional<TimeSpan>{}}) {
        challengeLeft = left;
        Background();
        EXPECT_EQ(MinutesUntil(111), std::nullopt);
        EXPECT_EQ(MinutesUntil(124), 5 * 24 * 60);
        Foreground();
    }
}

TEST_F(LocalNotificationsTest, TheRequestReminderNeedsTheTutorialAndACoolDownToCome) {
    std::optional<DateTime> cooldownEnd = Clock::UtcNow() + TimeSpan::FromHours(1);
    // The arguments are ignored and the local is read on each call, so every case below sets the
    // answer by assigning it.
    LocalNotifications::GameSources().requestCooldownEnd = [&](DateTimeOffset, int) { return cooldownEnd; };
    struct Case {
        bool tutorialShown;
        std::optional<DateTime> cooldownEnd;
        std::optional<int> minutes;
    };
    // A cooldown ending in 60 minutes puts the reminder at 30 minutes. Without the tutorial, with
    // a cooldown already over or with none at all, nothing is scheduled.
    const Case cases[] = {{true, Clock::UtcNow() + TimeSpan::FromHours(1), 30},
                          {false, Clock::UtcNow() + TimeSpan::FromHours(1), std::nullopt},
                          {true, Clock::UtcNow() - TimeSpan::FromMinutes(1), std::nullopt},
                          {true, std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        Record().blimkRequestFTUEShown = c.tutorialShown;
        cooldownEnd = c.cooldownEnd;
        LocalNotifications::Instance()->ScheduleRequestReminder();
        EXPECT_EQ(MinutesUntil(113), c.minutes) << c.tutorialShown;
        // Clears the schedule between cases, since a reminder left from the first would be read by
        // the next one.
        LocalNotifications::Instance()->CancelAllNotifications();
    }
}

} // namespace
} // namespace Vektal
