/*
 * Plays small text levels through simulated presses and releases, and checks when the launcher
 * fires, what its aim line shows and where a shot ends up. A test loads a level with Play, or with
 * Load and Start when something must happen in between, then aims at a screen point worked out
 * from the first queue slot. Frames have to run before a result is read, because dots, shots and
 * turns advance with them.
 */
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "engine/Audio/PlayedSounds.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "tests/Support/LevelTest.h"

namespace Vektal {
namespace {

// Eleven bubbles over ten close off the top, so a straight shot comes to rest in row 2. Later
// checks count down from the nine shots.
constexpr std::string_view Wall = "shots: 9\nstart: B\nR G B R G B R G B R G\nG B R G B R G B R G";

class LauncherTest : public LevelTest {
protected:
    [[nodiscard]] Vec2 Origin() const { return Queue().GetPositionOfSpawnPoint(0); }
    [[nodiscard]] Vec2 PointAt(float degrees) const {
        return Camera::Main()->WorldToScreen(Origin() + Direction(degrees) * 4.0f);
    }
    [[nodiscard]] const auto& Dots() const { return Launcher().GetAimLine()->GetNormalAimLine()->AimLineCircles(); }
};

TEST_F(LauncherTest, TooFlatAnAimNeitherShowsNorFiresButIsTheFirstRelease) {
    Play(Wall);
    int firstReleases = 0;
    Launcher().FirstReleaseEvent.Add([&] { ++firstReleases; });
    // 24 and 156 lie one degree outside the 25 to 155 that another test fires at, and -90 points
    // straight down. The first of these releases still raises the event, so the event does not
    // mean that a bubble has left.
    for (const float degrees : {24.0f, 156.0f, -90.0f}) {
        Press(PointAt(degrees));
        RunFrames(3);
        EXPECT_TRUE(Dots().empty());
        Release();
    }
    EXPECT_EQ(Queue().BubbleCount(), 9);
    EXPECT_EQ(firstReleases, 1);
}

TEST_F(LauncherTest, TheDotsFlowAtEvenSpacingAndGoWithTheShot) {
    Play(Wall);
    Press(PointAt(25));
    RunFrames(5);
    ASSERT_GT(Dots().size(), 8);
    EXPECT_NEAR(glm::distance(Dots()[1]->GetNode()->Position(), Dots()[2]->GetNode()->Position()), 0.5f, 0.001f);
    const Node* dot = Dots()[1]->GetNode();
    const Vec2 before = dot->Position();
    RunFrames(20);
    // Twenty frames carry the dot 1 unit, or 0.05 a frame. The distance is a straight line, so the
    // check holds while the dot stays on one leg of the path.
    EXPECT_NEAR(glm::distance(dot->Position(), before), 1, 0.001f);
    EXPECT_EQ(Launcher().GetAimLine()->Points().size(), 3) << "one bounce shows";

    Launcher().SetAimLineBoosted(true);
    RunFrames();
    EXPECT_EQ(Launcher().GetAimLine()->Points().size(), Launcher().GetTrajectoryData().WayPoints.size());
    Release();
    RunFrames(2);
    EXPECT_TRUE(Launcher().IsShooting());
    EXPECT_TRUE(Dots().empty());
}

TEST_F(LauncherTest, TheShotKeepsItsSpeedAndSoundsEachBounce) {
    Play(Wall);
    // The path is asked for before firing, from the same origin and angle, so that it can be
    // compared with what the shot then does.
    const auto path = Launcher().GetTrajectory(Origin(), Direction(25), false);
    const Node* shot = Queue().ActiveBubble()->GetNode();
    Fire(25);
    RunFrames(2);
    const Vec2 before = shot->Position();
    RunFrames(6);
    EXPECT_NEAR(glm::distance(shot->Position(), before), 3, 0.001f);
    WaitForTurn();
    ASSERT_GT(path->WayPoints.size(), 3);
    // The first and last way points are the start and the landing, so a path of five points has
    // three bounces.
    EXPECT_EQ(PlayedSounds::Count("Shooter/Bounce"), path->WayPoints.size() - 2);
    EXPECT_EQ(PlayedSounds::Count("Shooter/Fire"), 1);
}

TEST_F(LauncherTest, EveryAngleLandsWhereItsPathEnds) {
    Play("shots: 200\nweights: R\nR G . . B B . . G R G\nG . . . B . . . . B\nG . . . B . . . . . B");
    for (float degrees = 25; degrees <= 155; degrees += 1.3f) {
        const auto path = Launcher().GetTrajectory(Origin(), Direction(degrees), false);
        ASSERT_TRUE(path) << degrees;
        IBubble* shot = LoadShot(NormalBubbleType);
        Fire(degrees);
        WaitForLanding();
        ASSERT_TRUE(shot->IsOnBoard()) << degrees;
        EXPECT_LT(glm::distance(shot->GetNode()->Position(), path->WayPoints.back()), 0.75f) << degrees;
        WaitForTurn();
        ASSERT_TRUE(shot->IsOnBoard()) << "it landed in mid-air at " << degrees;
        // Taking the shot off again gives the next angle the same board.
        shot->Pop();
    }
}

TEST_F(LauncherTest, APathThatBouncesTooOftenIsRefused) {
    Play(Wall);
    EXPECT_FALSE(Launcher().GetTrajectory({0, -60}, Direction(25), false));
    EXPECT_EQ(Logged("Going On Infinite Loop"), 1);
}

TEST_F(LauncherTest, LocksPausesAndTheUiKeepItFromFiring) {
    Play(Wall);
    InputLocker::SetAllowedInputs(InputLocker::Inputs::SWAP);
    Tap(PointAt(90));
    InputLocker::Reset();

    Shooter().Pause();
    Tap(PointAt(90));
    Shooter().Resume();

    Node* cover = BuildUi("Cover: { anchor: stretch, Image: {} }");
    Tap(PointAt(90));
    EXPECT_EQ(Queue().BubbleCount(), 9);
    EXPECT_TRUE(Launcher().IsFirstShot());

    // With the cover gone the same tap fires, which shows that the earlier ones were stopped by
    // the locks and not by where they pointed.
    DestroyImmediate(cover);
    Tap(PointAt(90));
    EXPECT_EQ(Queue().BubbleCount(), 8);
}

TEST_F(LauncherTest, ThePressThatHurriesTheIntroDoesNotFire) {
    m_skipIntro = false;
    double began = Time::Now();
    Play(Wall);
    const double unhurried = Time::Now() - began;

    Load(Wall);
    began = Time::Now();
    // The press comes between Load and Start, so it is already held when the intro begins.
    Press(PointAt(90));
    Start();
    EXPECT_LT(Time::Now() - began, unhurried / 2.5);
    RunFrames(5);
    Release();
    EXPECT_TRUE(Launcher().IsFirstShot());
    Tap(PointAt(90));
    WaitForLanding();
    EXPECT_EQ(Launcher().LastBubbleShot()->Row(), 2) << "the bubbles can be hit again";

    Load(Wall);
    Press(PointAt(90));
    Start();
    Shooter().Pause();
    Release();
    Shooter().Resume();
    Tap(PointAt(90));
    EXPECT_EQ(Queue().BubbleCount(), 8) << "a release while the input is off ends that press too";
}

} // namespace
} // namespace Vektal
