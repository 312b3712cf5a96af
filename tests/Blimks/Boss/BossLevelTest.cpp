/*
 * Plays boss fights on small text levels and checks how freeze balls, counter attacks, boss
 * animation and the end of the level hang together. Fight puts a common header before each test's
 * own lines, loads the board, hands over a loader when a boss is wanted, and only then starts
 * play. Freeze balls drive a fight: as they fall they lower the boss's life, which sets off
 * attacks and animations, and they hold the turn while they fly. The last two tests call the
 * attack chooser and the loader without a level.
 */
#include "Blimks/Boss/BossAnimationController.h"
#include "Blimks/Boss/BossAnimationLoader.h"
#include "Blimks/Boss/BossBubbleShooter.h"
#include "Blimks/Boss/CounterAttacks.h"
#include "Blimks/Boss/FreezeBallBubble.h"
#include "Blimks/Bubbles/BubbleType.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Audio/PlayedSounds.h"
#include "engine/Skeleton/Skeleton.h"
#include "tests/Support/BlimksLevelTest.h"

namespace Vektal {
namespace {

/// Every shot is red, and "f" is a freeze ball.
class BossLevelTest : public BlimksLevelTest {
protected:
    void SetUp() override {
        BlimksLevelTest::SetUp();
        m_boardPrefab = "Boss/Board";
        m_shooterPrefab = "Boss/Shooter";
    }

    // The loader is set between Load and Start. The test's text follows the header, so it can
    // still add lines such as another mode or its own bubble letters.
    void Fight(const std::string& level, bool hasBoss = true, std::string_view mode = "BossVorrask") {
        Load(fmt::format("mode: {}\nweights: R\nstart: R R R R R R R R\nf = G + FreezeBall\n", mode) + level);
        if (hasBoss) {
            BossShooter().SetBossAnimationLoader(Node::Create("Loader")->AddComponent<BossAnimationLoader>());
        }
        Start();
    }
    [[nodiscard]] BossBubbleShooter& BossShooter() const { return dynamic_cast<BossBubbleShooter&>(Shooter()); }
    [[nodiscard]] Animator& BossAnimator() const {
        return *BossShooter().BossAnimController()->GetComponentInChildren<Animator>();
    }
    static std::string EmptyRows(int count) {
        std::string rows;
        for (int i = 0; i < count; ++i) {
            rows += ".\n";
        }
        return rows;
    }
};

// The 25 rows split into segments of 10, 10 and 5, and the short one at the foot comes first,
// hence P, B, T. In each, the shot lands beside the two reds, and clearing them lets the ball
// below fall.
TEST_F(BossLevelTest, PlaysItsRowsInTensFromTheBottom) {
    Fight("freeze-balls: 3\n"
          "T....RR\n.....f\n" +
          EmptyRows(8) + "B....RR\n.....f\n" + EmptyRows(8) + "P....RR\n.....f\n" + EmptyRows(3));
    EXPECT_EQ(BossShooter().SegmentCount(), 3);
    for (const char* picture : {"P....RR/.....*", "B....RR/.....*", "T....RR/.....*"}) {
        // m_didWin is an optional, so this holds only while the level has no result at all; a loss
        // would fail here too.
        ASSERT_FALSE(m_didWin);
        EXPECT_EQ(Picture(), picture);
        EXPECT_EQ(Picture(1), "");
        ShootAt(4, 0);
    }
    EXPECT_EQ(m_didWin, true);
}

// Four balls make each one worth a quarter of the boss's life: 0.75 and 0.5 meet two thresholds,
// 0.25 brings only the tired animation, and the entry at 100 adds no attack.
TEST_F(BossLevelTest, StrikesBackOnceAtEachThresholdAndTiresBeforeTheEnd) {
    Fight(R"(freeze-balls: 4
             counter-attack: health=75 attacks=1 B=1
             counter-attack: health=50 attacks=1 T=1
             counter-attack: health=100 attacks=1 Y=1
             G.G.....G.G
             f.f.....ff)");
    int attacks = 0;
    std::vector<float> lives;
    BossShooter().BossCounterActivated.Add([&] { ++attacks; });
    BossShooter().BossLifeChanged.Add([&](float life) { lives.push_back(life); });
    // The search result is used unchecked, so a freeze ball must still be on the board; four balls
    // cover the four calls.
    const auto dropOneBall = [this] {
        const std::vector<IBubble*> cells = GetBoard().Cells();
        (*std::ranges::find(cells, BubbleType::FreezeBall, &IBubble::GetBubbleType))->Drop();
    };
    // Only two red and two purple shots are fired in the whole test and the level has neither
    // colour, so none of them makes a match.
    const auto passTurn = [this](BubbleColorMask color) {
        LoadShot(BubbleType::NormalColored, color);
        Shoot(90);
        RunSeconds(2.5);
    };

    dropOneBall();
    passTurn(BubbleColorMask::red);
    EXPECT_EQ(std::ranges::count(Picture(), 'B'), 1);
    passTurn(BubbleColorMask::purple);
    EXPECT_EQ(attacks, 1);
    dropOneBall();
    passTurn(BubbleColorMask::red);
    EXPECT_EQ(std::ranges::count(Picture(), 'T'), 1);
    EXPECT_EQ(BossAnimator().StateName(), "Idle");
    dropOneBall();
    passTurn(BubbleColorMask::purple);
    EXPECT_EQ(attacks, 2);
    EXPECT_EQ(BossAnimator().StateName(), "Low Health");

    EXPECT_FALSE(Shooter().IsGameWon());
    dropOneBall();
    EXPECT_TRUE(Shooter().IsGameWon());
    ASSERT_TRUE(RunUntil([this] { return m_didWin.has_value(); }));
    EXPECT_EQ(lives, (std::vector{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(BossAnimator().StateName(), "Death");
    EXPECT_EQ(PlayedSounds::Count("Boss/Hit"), 4);
}

TEST_F(BossLevelTest, ACoverFromACounterAttackProtectsItsBubble) {
    Fight("freeze-balls: 2\ncounter-attack: health=50 attacks=1 cover=100 B=1\nG....RR\nf....f");
    ShootAt(4, 0);
    RunSeconds(1.2);
    const std::vector<IBubble*> covers = GetBoard().GetCells(1);
    ASSERT_EQ(covers.size(), 1U);
    const IBubble* covered = GetBoard().GetCell(covers[0]->Position(), 0);
    EXPECT_FALSE(covered->IsPoppable());
    EXPECT_EQ(covered->BubbleArt()->Position(), GetBoard().GetWorldPosition(covered->Position()));
}

TEST_F(BossLevelTest, AFreezeBallReplacesItsBubbleUncountedAndCannotBePopped) {
    Fight("freeze-balls: 1\nG\nf");
    EXPECT_EQ(Picture(), "G/*");
    EXPECT_EQ(GameShooter().BubblesPoppedThisLevel(), 0);
    EXPECT_EQ(PlayedSounds::Count("Boss/FreezeBallLand"), 1);
    // A scheduled pop, a direct pop and a shot are tried in turn, and the ball has to outlast all
    // three.
    At(0, 1)->SchedulePop(0, true);
    At(0, 1)->Pop();
    Shoot(90);
    EXPECT_NE(At<FreezeBallBubble>(0, 1), nullptr);
}

TEST_F(BossLevelTest, ABallThatIsPooledInFlightLetsTheTurnGoOn) {
    Fight("freeze-balls: 2\nG.G\nf.f");
    IBubble* ball = At(0, 1);
    ball->Drop();
    // A falling ball holds the turn under its own key. Pooling its node ends the flight early, so
    // the key has to go by that route too, or the turn would stay locked.
    EXPECT_EQ(GameBoard().TurnLocks().Items(),
              std::vector{fmt::format("Vektal::FreezeBallBubble-{}", ball->GetNode()->InstanceId().Value())});
    PoolManager::PoolObject(ball->GetNode());
    RunFrames(1);
    EXPECT_TRUE(GameBoard().TurnLocks().empty());
}

TEST_F(BossLevelTest, EndsWithoutABossToShowAndWithTooFewBalls) {
    // The level asks for five balls but holds one, so the win can't come from reaching the count.
    Fight("freeze-balls: 5\nG....RR\n.....f", false);
    ShootAt(4, 0);
    EXPECT_EQ(m_didWin, true);
}

TEST_F(BossLevelTest, ShowsTheBossThatTheLevelNames) {
    for (const auto& [mode, skeleton] : {std::pair{"BossVorrask", "Characters/Vorrask_SkeletonData"},
                                         std::pair{"BossSkarn", "Characters/Skarn_SkeletonData"},
                                         std::pair{"BossKravik", "Characters/Kravik_SkeletonData"},
                                         std::pair{"BossOnly", "Characters/Skarn_SkeletonData"}}) {
        Fight("freeze-balls: 1\nG....RR\n.....f", true, mode);
        RunFrames(2);
        ASSERT_NE(BossShooter().BossAnimController(), nullptr) << mode;
        const auto* body = BossShooter().BossAnimController()->GetComponentInChildren<Skeleton>();
        ASSERT_NE(body, nullptr) << mode;
        EXPECT_EQ(body->GetData()->AssetPath(), skeleton) << mode;
    }
}

TEST_F(BossLevelTest, IsLostWithABallLeftAndCanBeContinued) {
    Fight("freeze-balls: 2\nshots: 1\nG\nf\n" + EmptyRows(8) + ".....RR\n.....f");
    // The only shot clears the lower segment, so the upper one comes up, with its ball, when
    // nothing is left to fire.
    ShootAt(4, 0);
    EXPECT_EQ(m_didWin, false);
    EXPECT_EQ(Picture(), "G/*");
    Shooter().SecondChance(2);
    WaitForTurn();
    EXPECT_TRUE(Launcher().IsReady());
}

TEST_F(BossLevelTest, TheFieldEndsAboveRowTwelve) {
    std::string column;
    for (int row = 1; row < 10; ++row) {
        column += ".....G\n";
    }
    // substr(1) swaps the first dot of row 1 for the freeze ball, so greens run down column 5 from
    // row 0 to row 9. The shots add rows 10 and 11, while the one at row 12 does not stay.
    Fight("freeze-balls: 1\nG....G\nf" + column.substr(1));
    for (const int row : {10, 11, 12}) {
        LoadShot(BubbleType::NormalColored, row % 2 == 0 ? BubbleColorMask::blue : BubbleColorMask::purple);
        ShootAt(5, row);
    }
    EXPECT_EQ(GetBoard().LastOccupiedRow(), 11);
    const auto [top, bottom] = std::ranges::minmax(CounterAttacks::FindValidPositions(GetBoard()), {}, &VectorHex::Row);
    EXPECT_EQ(top.Row(), 1);
    EXPECT_EQ(bottom.Row(), 11);
}

TEST_F(BossLevelTest, WithACaptiveOnlyItsRescueWins) {
    Fight(R"(mode: BossWithNpc
             freeze-balls: 1
             n = Npc npcCenter=true
             G....RR
             n....f)");
    ShootAt(4, 0);
    // The one required ball has fallen by now, yet there is no result until the captive drops as
    // well.
    EXPECT_FALSE(m_didWin);
    At(0, 1)->Drop();
    EXPECT_TRUE(Shooter().IsGameWon());
}

TEST_F(BossLevelTest, CounterAttacksComeLowestFirstAndNeedAWeight) {
    const std::vector<CounterAttackSetting> settings{{.enabled = true, .healthPercent = 75},
                                                     {.enabled = false, .healthPercent = 60},
                                                     {.enabled = true, .healthPercent = 50},
                                                     {.enabled = true, .healthPercent = 49}};
    // The life falls from 1 to 0.5: 75 and 50 lie on that path, 60 is disabled and 49 is not yet
    // reached.
    EXPECT_EQ(CounterAttacks::FindDue(settings, 1, 0.5f), (std::vector{settings[2], settings[0]}));
    EXPECT_FALSE(CounterAttacks::PickBubble({}));
    EXPECT_EQ(CounterAttacks::PickBubble({.dragonFlyWeight = 2})->type, BubbleType::PrimeExplodeBubble);
}

TEST_F(BossLevelTest, TheLoaderRefusesASecondLoadAndTheIntroSilencesHits) {
    auto* loader = Node::Create("Loader")->AddComponent<BossAnimationLoader>();
    std::vector<bool> answers;
    const auto note = [&](BossAnimationController* boss) { answers.push_back(boss != nullptr); };
    loader->LoadBossAnimation(note, BossAnimationLoader::Boss::Kravik);
    loader->LoadBossAnimation(note, BossAnimationLoader::Boss::Skarn);
    RunFrames(2);
    // The second request is answered with null while the first is still loading, so the refusal
    // comes first in the list.
    EXPECT_EQ(answers, (std::vector{false, true}));

    loader->BossAnim()->Intro();
    RunFrames(2);
    loader->BossAnim()->GetHit();
    RunFrames(2);
    EXPECT_EQ(loader->GetComponentInChildren<Animator>()->StateName(), "Get Hit");
    EXPECT_EQ(PlayedSounds::Count("Boss/Hit"), 0);
}

} // namespace
} // namespace Vektal
