/*
 * Checks the rules for hearts that two objects share: the player's data, which keeps the count and
 * the start of the clock, and the heart service, which works on that data and announces changes.
 * Both can spend hearts and run the refill timer, so the tests mix calls to the two and expect one
 * consistent result. Time is set through the clock, not waited for, and a heart takes 30 minutes
 * to refill.
 */
#include "engine/Data/Resources.h"
#include "engine/Util/Clock.h"
#include "services/Hearts/HeartService.h"
#include "tests/Driver/ReadyPlayer.h"
#include "tests/Support/LevelTest.h"

namespace Vektal {
namespace {

TimeSpan Minutes(double minutes) {
    return TimeSpan::FromMinutes(minutes);
}

class Hearts : public LevelTest {
protected:
    void SetUp() override {
        m_player = &ReadyPlayer();
        m_service = Build("HeartService: {}")->GetComponent<HeartService>();
        m_service->HeartCountChanged.Add([this](int hearts) { m_announced.push_back(hearts); });
    }

    // Sets the start of the clock back by the given minutes; a negative number puts it in the
    // future.
    void Have(int hearts, double minutesIntoTheClock) {
        m_player->SetHearts(hearts);
        m_player->HeartReplenishStartTime = Clock::UtcNow() - Minutes(minutesIntoTheClock);
    }
    void EnterEmptyScene(const std::string& name) {
        Resources::AddText("Scenes/" + name + ".scene.yaml", "children: {}");
        Await(Scenes::Load(name));
    }

    Ref<PlayerDataManager> m_player;
    Ref<HeartService> m_service;
    std::vector<int> m_announced;
};

TEST_F(Hearts, BothTimersPayEachPeriodOnceBetweenThem) {
    struct Case {
        int hearts;
        double minutes;
        int heartsAfter;
        double minutesAfter;
    };
    // From 1 heart, 95 minutes pay three periods and leave 5 minutes on the clock. Reaching five
    // hearts drops the remainder. A player who is already full, less than one period, and a start
    // in the future change nothing.
    for (const Case c :
         {Case{1, 95, 4, 5}, {0, 600, 5, 0}, {4, 95, 5, 0}, {2, 29, 2, 29}, {5, 95, 5, 95}, {1, -60, 1, -60}}) {
        // Whichever timer runs first pays, and the later calls must find nothing left to pay.
        for (const bool serviceFirst : {false, true}) {
            Have(c.hearts, c.minutes);
            m_player->SavePlayerData();
            if (serviceFirst) {
                m_service->UpdateTimer();
            }
            m_player->UpdateTimer();
            m_service->UpdateTimer();

            // Loading again shows that the payment was saved and not just held in memory.
            m_player->LoadPlayerData();
            EXPECT_EQ(m_player->HeartsRemaining(), c.heartsAfter) << c.minutes;
            EXPECT_EQ(Clock::UtcNow() - m_player->HeartReplenishStartTime, Minutes(c.minutesAfter));
            EXPECT_EQ(m_player->TimeUntilNextHeart(), m_service->TimeUntilNextHeart());
        }
    }
}

TEST_F(Hearts, TheClockStartsWithTheFirstHeartSpentAndNoLaterOne) {
    Have(5, 600);
    // Leaving the full count starts the clock anew, so the 600 minutes from before are not
    // credited.
    m_player->ModifyHeartCount(-1);
    Clock::Advance(Minutes(10));
    m_service->RemoveHeart();
    m_player->ModifyHeartCount(-9);
    EXPECT_FALSE(m_service->RemoveHeart());
    // The later losses left the clock alone: 30 minutes less the 10 that passed.
    EXPECT_EQ(m_player->TimeUntilNextHeart(), Minutes(20));

    m_player->ModifyHeartCount(9);
    m_service->RemoveHeart();
    EXPECT_EQ(m_player->TimeUntilNextHeart(), Minutes(30));
    // The count stops at 0 and at 5, and the refused removal is not announced.
    EXPECT_EQ(m_announced, (std::vector{4, 3, 0, 5, 4}));
}

TEST_F(Hearts, ExtraHeartsAreCappedSavedAndSpentFirstInBothHubs) {
    Have(3, 0);
    m_service->AddExtraHeart(15, LifeEffector::Purchased, "pack");
    // Three hearts and 15 extra would make 18, but the total stops at 15.
    EXPECT_EQ(m_announced, std::vector{15});

    m_service->RemoveHeart();
    m_player->ModifyHeartCount(-1);
    m_player->LoadPlayerData();
    EXPECT_EQ(m_player->Hearts(), 5);
    // Five ordinary hearts and eight extra ones, as both hubs took theirs from the ten extra.
    EXPECT_EQ(m_player->HeartsRemaining(), 13);

    m_player->ModifyHeartCount(-9);
    // Nine more use up the eight extra hearts and one ordinary one, which starts the clock.
    EXPECT_EQ(m_service->HeartsRemaining(), 4);
    EXPECT_EQ(m_service->TimeUntilNextHeart(), Minutes(30));
}

TEST_F(Hearts, UnlimitedMinutesFillTheHeartsAddUpAndRunOut) {
    Have(0, 0);
    const DateTime start = Clock::UtcNow();
    for (const int minutes : {60, 30}) {
        m_player->PlayerInventory.boosters[InventoryKeys::UnlimitedLivesBooster] = minutes;
        m_player->HandleUnlimitedLives();
    }
    m_player->LoadPlayerData();
    // The minutes are already used up and saved, so handling them again after a load must not add
    // to the 90.
    m_player->HandleUnlimitedLives();
    EXPECT_EQ(m_player->UnlimitedLivesTimeRemaining(), Minutes(90));

    // This event ended an hour ago and adds nothing. The next has one of its 24 hours left, which
    // makes 90 + 60 = 150 minutes.
    m_service->SetUnlimitedHeartsEvent(start.AddHours(-25), TimeSpan::FromHours(24));
    m_service->SetUnlimitedHeartsEvent(start.AddHours(-23), TimeSpan::FromHours(24));
    m_player->ModifyHeartCount(-1);
    EXPECT_TRUE(m_service->RemoveHeart());
    EXPECT_EQ(m_player->HeartsRemaining(), 5);
    EXPECT_EQ(m_service->UnlimitedHeartsTimeLeft(), Minutes(150));
    EXPECT_EQ(m_player->UnlimitedHeartsStartTime, start);

    Clock::Advance(Minutes(151));
    RunFrames();
    m_player->ModifyHeartCount(-1);
    EXPECT_EQ(m_player->HeartsRemaining(), 4);
}

TEST_F(Hearts, TimeAwayIsCreditedAtTheTitlesRate) {
    EnterEmptyScene("Boot");
    Have(0, 31);
    // Frames in this scene must not use up the time away. At 30 minutes a heart it would pay just
    // one, while the title fills all five.
    RunFrames();
    EnterEmptyScene("NewTitle");
    RunFrames();
    EXPECT_EQ(m_player->HeartsRemaining(), 5);
}

TEST_F(Hearts, TheTimerWaitsForTheEndOfALevel) {
    EnterEmptyScene("NewBlimksGameplay");
    Play("start: R\nR R . . . . . . . . .");
    RunSeconds(2.1);
    Have(1, 31);
    RunFrames();
    // A full period has passed, but it is not paid until the level is over.
    EXPECT_EQ(m_player->HeartsRemaining(), 1);

    ShootAt(0, 1);
    ASSERT_TRUE(RunUntil([this] { return m_didWin.has_value(); }));
    EXPECT_EQ(m_player->HeartsRemaining(), 2);
}

TEST_F(Hearts, WithoutAPlayerTheServiceDoesNothing) {
    DestroyImmediate(m_player->GetNode());
    RunFrames();
    m_service->AddUnlimitedHearts(Minutes(5));
    // Without a player the count is -1, which keeps this case apart from a player with no hearts.
    EXPECT_EQ(m_service->HeartsRemaining(), -1);
    // The chain stops at the first true, so it passes only if all four calls were made and
    // refused.
    EXPECT_FALSE(m_service->HasHearts() || m_service->RemoveHeart() || m_service->AddHeart() ||
                 m_service->AddExtraHeart(1));
    EXPECT_TRUE(m_announced.empty());
}

} // namespace
} // namespace Vektal
