/*
 * Plays boards of a few rows and checks how each special bubble reacts to shots, neighbours and
 * time. Boards are typed as text, shots go to named cells, and results are read back from Picture,
 * the super meter, the turn locks or PopLog's pop times. Duplicators, mirrors and super fills are
 * looked up on layer 1. Several tests play a second board, where state kept from the first would
 * show.
 */
#include "Blimks/Bubbles/BubbleType.h"
#include "Blimks/Bubbles/Magic/BlimksMagicCauldronBubble.h"
#include "Blimks/Bubbles/Magic/BlimksMagicMirrorBubble.h"
#include "Blimks/Bubbles/Obstacles/BlimksIceBubble.h"
#include "Blimks/Bubbles/Prizes/PopEffectNegativeBubbleArt.h"
#include "Blimks/Bubbles/Prizes/SuperFillBubble.h"
#include "BubbleShooterFramework/Effects/ScreenShake.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "BubbleShooterFramework/SpecialBubbles/TripleVarnelBubble.h"
#include "engine/Core/Scenes.h"
#include "engine/Particles/ParticleSystem.h"
#include "tests/Support/BlimksLevelTest.h"
#include "tests/Support/PopLog.h"

namespace Vektal {

namespace {

using BoardBubblesTest = BlimksLevelTest;
using enum BubbleColorMask;

// A cell in row 1 lies under its own column and the next in row 0. The green at 3 therefore
// touches the spike at 4 and is gone; the red at 4 touches the spike and a red, and still takes
// both reds with it.
TEST_F(BoardBubblesTest, ASpikeBurstsTheShotButNotItsMatch) {
    Play("start: G R\ns = Spike\nw = Wood\nG . . w s R R");
    ShootAt(3, 1);
    EXPECT_EQ(Picture(), "G..**RR");
    ShootAt(4, 1);
    EXPECT_EQ(Picture(), "G..**");
}

TEST_F(BoardBubblesTest, GlassShattersRingByRing) {
    Play("start: R\ng = Glass\nG . . . g g g R g");
    const PopLog pops(GetBoard());
    ShootAt(3, 0);
    // The shatter starts at 4 and needs two more rings to reach 6, a tenth of a second each. The
    // glass at 8 stays, as the red at 7 breaks the chain.
    EXPECT_NEAR(pops.At(6, 0), 0.2, PopTolerance);
    EXPECT_EQ(Picture(), "G..R...R*");
}

TEST_F(BoardBubblesTest, AMatchThawsAChainOfIceOneRingAtATimeWhileTheTurnWaits) {
    Play("start: R\ni = Ice\nG . . R R i i i");
    FireAt(2, 1);
    ASSERT_TRUE(RunUntil([&] { return At<BlimksIceBubble>(5, 0)->IsRevealed(); }, 5))
        << "the ice next to the match never thawed";
    // A ring takes six frames: after five the next ice is still colourless and alone holds the
    // turn, and the sixth turns it red.
    for (const int col : {6, 7}) {
        RunFrames(5);
        EXPECT_EQ(At(col, 0)->GetBubbleColorMask(), colorless);
        // Each ice holds its own key: its class and its node's id, with nothing between them.
        EXPECT_EQ(GameBoard().TurnLocks().Items(),
                  std::vector{fmt::format("Vektal::BlimksIceBubble{}", At(col, 0)->GetNode()->InstanceId().Value())});
        RunFrames(1);
        EXPECT_EQ(At(col, 0)->GetBubbleColorMask(), red);
    }
    EXPECT_TRUE(GameBoard().TurnLocks().empty());
}

TEST_F(BoardBubblesTest, IceKeepsTheEarlierRevealAndLetsGoOfTheTurnWhenItPops) {
    Play("i = Ice\ni . i . G");
    At<BlimksIceBubble>(0, 0)->ScheduleReveal(red, 0.3f);
    At<BlimksIceBubble>(0, 0)->ScheduleReveal(blue, 0.1f);
    At<BlimksIceBubble>(0, 0)->ScheduleReveal(green, 0.2f);
    // A reveal set a minute ahead would hold the turn that long unless the pop releases it.
    At<BlimksIceBubble>(2, 0)->ScheduleReveal(red, 60);
    At(2, 0)->Pop();
    RunSeconds(0.5f);
    EXPECT_EQ(At(0, 0)->GetBubbleColorMask(), blue);
    EXPECT_TRUE(GameBoard().TurnLocks().empty());
}

TEST_F(BoardBubblesTest, ShotsHaveTheLevelsColoursWhenOnlyFrozenIceIsLeft) {
    Play("i = Ice\ni . . . R R");
    ShootAt(4, 1);
    // The shot clears both reds and leaves no colour on the board, so the next one falls back on
    // the level's.
    EXPECT_EQ(Queue().ActiveBubble()->GetBubbleColorMask(), red);
}

TEST_F(BoardBubblesTest, APlusBubbleGivesThreeShots) {
    Play("shots: 10\np = Plus\nG . . . . p");
    ShootAt(4, 0);
    EXPECT_EQ(Queue().BubbleCount(), 12);
}

TEST_F(BoardBubblesTest, APrimeExplodeClearsTwoCellsAroundItOnlyWhileArmed) {
    constexpr std::string_view Level = "start: R R\np = PrimeExplode primed=true\n. . G B G p G B G";
    Play(Level);
    const PopLog pops(GetBoard());
    ShootAt(5, 1);
    EXPECT_NEAR(pops.At(7, 0), 0.2, PopTolerance);
    EXPECT_EQ(Picture(), "..G.....G");

    Play(Level);
    ShootAt(0, 0);
    ShootAt(5, 1);
    EXPECT_EQ(At(5, 0), nullptr);
    // The first shot uses up the armed turn. Of the seven bubbles only the prime one then goes,
    // and both shots stay: 7 - 1 + 2 = 8.
    EXPECT_EQ(GetBoard().GetSize(), 8);
}

TEST_F(BoardBubblesTest, ARainbowRockPopsTheGroupsBesideItAndSetsOffTheNext) {
    Play("start: R\nk = RainbowRock\nG . B B k k P R");
    const PopLog pops(GetBoard());
    // The rock at 4 needs half a second to pop the blue beside it, and a tenth more to reach the
    // next blue and the rock at 5. That rock takes its own half second, so the purple goes at 1.1;
    // the red at 7 borders no rock.
    ShootAt(3, 1);
    EXPECT_NEAR(pops.At(3, 0), 0.5, PopTolerance);
    EXPECT_NEAR(pops.At(2, 0), 0.6, PopTolerance);
    EXPECT_NEAR(pops.At(5, 0), 0.6, PopTolerance);
    EXPECT_NEAR(pops.At(6, 0), 1.1, PopTolerance);
    EXPECT_EQ(Picture(), "G......R");
}

TEST_F(BoardBubblesTest, DuplicatorsTakeTheColourOfASwallowedShotAndThenMatch) {
    Play("start: G G\nd = Duplicator\nR d . . G d . . . . R");
    At(4, 0)->Pop();
    At(10, 0)->SetBubbleColorMask(green);
    Shoot(90);
    EXPECT_EQ(GetBoard().GetSize(), 4);
    EXPECT_EQ(At(1, 0, 1)->GetBubbleColorMask(), green);

    Play("start: G\nd = Duplicator\nR d . G G d");
    EXPECT_EQ(At(1, 0, 1)->GetBubbleColorMask(), colorless);
    Shoot(90);
    // The shot turns the duplicator at 5 green, which completes a match with 3 and 4; the red and
    // the other duplicator remain.
    EXPECT_EQ(GetBoard().GetSize(), 2);
}

TEST_F(BoardBubblesTest, ACauldronCloudsItsNeighboursEveryOtherTurnAndForgetsThemWhenReused) {
    Play("start: R B\nc = Cauldron CauldronRadius=2 isCauldronActive=true\nG G c G G G");
    auto* cauldron = At<BlimksMagicCauldronBubble>(2, 0);
    // Radius 2 covers columns 0, 1, 3 and 4; the green at 5 is out of reach.
    EXPECT_EQ(cauldron->CloudCount(), 4);
    ShootAt(8, 0);
    EXPECT_EQ(cauldron->CloudCount(), 0);
    ShootAt(9, 0);
    EXPECT_EQ(cauldron->CloudCount(), 4);
    ShootAt(2, 1);
    EXPECT_TRUE(cauldron->IsPopped());
    EXPECT_EQ(cauldron->CloudCount(), 0);

    RunSeconds(1);
    Play("c = Cauldron CauldronRadius=1 isCauldronActive=true\nG G . G G . . G c");
    EXPECT_EQ(At<BlimksMagicCauldronBubble>(8, 0)->CloudCount(), 1);
}

TEST_F(BoardBubblesTest, AMirrorDealsAnotherColourOfThisBoardAndThenTriesAMatch) {
    for (const std::string color : {"G", "P"}) {
        // Green or purple is the one other colour on its board, so the mirror's new colour is
        // certain and it pops with the pair. The shot stays, because two blues are no match.
        Play(fmt::format("start: B\nm = B + Mirror\nB . . . m {0} {0}", color));
        ShootAt(3, 0);
        EXPECT_EQ(Picture(), "B..B");
        EXPECT_EQ(Picture(1), "");
    }
}

TEST_F(BoardBubblesTest, AMirrorNeverHangsTheTurn) {
    Play("m = B + Mirror\nG . R . m\n. . m");
    const Ref<IBubble> hanging = At(2, 1);
    At(2, 0)->Pop();
    Shooter().DropUnanchoredBubbles();
    EXPECT_TRUE(hanging->IsPopped());

    auto* mirror = At<BlimksMagicMirrorBubble>(4, 0, 1);
    mirror->RerollColor();
    // The reroll is cut off by taking the mirror off the board and into the pool, and nothing may
    // then keep the shooter popping or dropping.
    GetBoard().RemoveCell(4, 0, 1);
    PoolManager::PoolObject(mirror->GetNode());
    RunSeconds(3);
    EXPECT_FALSE(Shooter().BubblesArePopping());
    EXPECT_FALSE(Shooter().BubblesAreDropping());
}

TEST_F(BoardBubblesTest, ASuperFillAddsItsAmountToTheMeter) {
    // The shot and two reds give 0.3 of a meter of ten. The fill adds its amount on top, and an
    // amount of 0 counts as 1, hence 0.4.
    for (const auto& [property, fill] :
         {std::pair{"fillAmount=2", 0.5f}, {"fillAmount=0", 0.4f}, {"fillAmount=5", 0.8f}}) {
        Play(fmt::format("start: R\nsuper: Bomb\nsuper-color: R\nsuper-bubbles: 10\nf = R + SuperFill {}\nG . . . R f",
                         property));
        ShootAt(4, 1);
        RunSeconds(1.5f);
        EXPECT_FLOAT_EQ(Super().FillValue(), fill) << property;
    }
}

TEST_F(BoardBubblesTest, ADrainingSuperFillTakesFromTheMeterAndLeaksItsBubblesColour) {
    Play("start: R\nsuper: Bomb\nsuper-color: R\nsuper-bubbles: 10\nf = R + SuperFill fillAmount=-1\nG . . . R f");
    auto* drain = At(5, 0, 1)->BubbleArt()->GetComponent<PopEffectNegativeBubbleArt>();
    ASSERT_NE(drain, nullptr);
    const auto* particles = drain->GetComponentInChildren<ParticleSystem>();
    const auto tintOf = [&](BubbleColorMask colors) {
        drain->SetParticleColor(colors);
        return particles->StartColor().Evaluate(0);
    };
    // Read before tintOf first runs, since each call repaints the same particles.
    const Color fromItsBubble = particles->StartColor().Evaluate(0);
    EXPECT_EQ(fromItsBubble, tintOf(red));
    // The first colour of the mask counts in the order green, purple, red, teal, yellow, blue.
    EXPECT_EQ(tintOf(red | green), tintOf(green));
    EXPECT_EQ(tintOf(yellow | teal), tintOf(teal));
    EXPECT_EQ(tintOf(blue | purple), tintOf(purple));
    EXPECT_NE(tintOf(colorless), tintOf(red));

    // The shot and the two reds give three, the drain takes one.
    ShootAt(4, 1);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(Super().FillValue(), 0.2f);
}

TEST_F(BoardBubblesTest, TwoOfThreeLooseTriplesFlyIntoTheQueue) {
    Play("start: R\nt = Triple\nG . . . R R\n. . . t . t\n. . . t");
    ShootAt(4, 1);
    const int triple = *BubbleDatabase::Instance()->FindBubbleType("Triple");
    EXPECT_EQ(std::ranges::count(Queue().Bubbles(), triple, &IBubble::GetBubbleType), 2);
    EXPECT_EQ(TripleVarnelBubble::InTransitCount(), 0);
    EXPECT_LT(glm::distance(Queue().ActiveBubble()->GetNode()->Position(), Queue().GetPositionOfSpawnPoint(0)), 0.01f);

    // A flight that is cut short, as by the end of the scene, gives back its count.
    Play("start: R\nt = Triple\nG . . . R R\n. . . t");
    FireAt(4, 1);
    ASSERT_TRUE(RunUntil([] { return TripleVarnelBubble::InTransitCount() > 0; }));
    for (TripleVarnelBubble* flying : Scenes::FindComponents<TripleVarnelBubble>()) {
        DestroyImmediate(flying->GetNode());
    }
    EXPECT_EQ(TripleVarnelBubble::InTransitCount(), 0);
}

TEST_F(BoardBubblesTest, OnlyAGoodShotShakesTheScreen) {
    // Three popped bubbles leave the screen still, seven shake it. The peak over 90 frames is
    // kept, as a single frame could miss the shake.
    for (const auto& [row, shakes] : {std::pair{"G . . . R R", false}, {"G . R R R R R R", true}}) {
        Play(fmt::format("start: R\n{}", row));
        const auto* shake = Scenes::FindComponent<ScreenShake>();
        FireAt(4, 1);
        float strongest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames(1);
            strongest = std::max(strongest, shake->Intensity());
        }
        EXPECT_EQ(strongest > 0, shakes);
    }
}

} // namespace

} // namespace Vektal
