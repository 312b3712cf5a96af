/*
 * Follows whole turns, from the shot through landing, matching, popping and dropping to the next
 * turn or the end of the game. Levels are written as text and read back as a picture, with rows
 * parted by slashes and empty cells shown as dots. Two bubble types made for these tests join in:
 * one records the hooks it hears, the other never takes a cell. Events and hooks show the order
 * within a turn, while the picture and the count of loose bubbles show what the turn left behind.
 * WaitForTurn has to come before such final checks, since pops and falls take several frames.
 */
#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Shooter/BubbleShooterProcessorManager.h"
#include "engine/Core/Time.h"
#include "tests/Support/LevelTest.h"

#include <gmock/gmock.h>

namespace Vektal {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// These numbers tie the test prefabs to the database asset added in the fixture's constructor, and
// LoadShot asks for the flyer by its number.
constexpr int ProbeType = 900;
constexpr int FlyerType = 901;

/// Writes down the hooks that reach it.
class ProbeBubble : public BaseBubble,
                    public IHandleTurnStart,
                    public IHandleTurnEnd,
                    public IHandleBubbleThrown,
                    public IHandleInterruptBubbleLanding,
                    public IHandleBubbleTouchBeforeActivation,
                    public IHandleBubbleTouchAfterActivation,
                    public IHandleBubbleLanded,
                    public IHandleBubblePop,
                    public IHandleAdjacentBubbleScheduledToPop {
public:
    using BaseBubble::LockBoard;
    using BaseBubble::UnlockBoard;

    void OnTurnStart() override { heard += "start "; }
    void OnTurnEnd() override { heard += "end "; }
    void OnBubbleThrown(IBubble* /*shot*/) override { heard += "thrown "; }
    bool OnInterruptBubbleLanding(IBubble* /*shot*/, VectorHex /*cell*/) override {
        heard += "asked ";
        // The answer is whether the landing may go on, so a veto returns false.
        return !vetoes;
    }
    void OnBubbleTouchBeforeActivation(IBubble* /*shot*/) override { heard += "before "; }
    void OnBubbleTouchAfterActivation(IBubble* /*shot*/) override { heard += "after "; }
    void OnBubbleLanded(IBubble* /*shot*/) override { heard += "landed "; }
    void OnAdjacentBubbleScheduledToPop(IBubble* /*bubble*/, float /*delay*/) override { heard += "scheduled "; }
    void OnBubblePopped(IBubble* /*bubble*/) override {
        heard += "popped ";
        // Popping from within the hook changes the board while the other bubbles are still being
        // told of the first pop.
        if (popsWithOthers) {
            Pop();
        }
    }

    // Each hook adds one word and a space, so a single string comparison checks both the order and
    // the number of calls.
    std::string heard;
    bool vetoes = false;
    bool popsWithOthers = false;
};

/// Flies through everything and pops at the top.
class FlyerBubble : public BaseBubble, public IDontLandOnBoard {
public:
    // The flyer takes no cell, so it counts as done once it has popped, which happens at the end
    // of its path.
    [[nodiscard]] bool IsDone() const override { return IsPopped(); }
    void FinishedTrajectory() override { Pop(); }
};

class TurnLoopTest : public LevelTest {
protected:
    // The bubble types are registered before any level is played, so that the prefabs naming them
    // can be built. The doubled braces are format escapes: the asset ends with "{ 900: Probe, 901:
    // Flyer }".
    TurnLoopTest() {
        Register<ProbeBubble, FlyerBubble>();
        Resources::AddText("Probe.prefab.yaml", "base: Bubbles/Bubble\nProbeBubble: {}");
        Resources::AddText("Flyer.prefab.yaml", "base: Bubbles/Bubble\nFlyerBubble: {}");
        Resources::AddText(
            "Bubbles/Types/Test.asset.yaml",
            fmt::format("type: BubbleDatabase\nm_bubblePrefabs: {{ {}: Probe, {}: Flyer }}", ProbeType, FlyerType));
    }

    /// Neither on the board, nor in the queue, nor in the pool.
    [[nodiscard]] int LooseBubbles() const {
        // The size is cast to int before the subtraction, so a mismatch the other way shows as a
        // negative number and does not wrap round.
        return static_cast<int>(Scenes::FindComponents<IBubble>().size()) - GetBoard().GetSize() - Queue().Length();
    }
};

TEST_F(TurnLoopTest, AChainPopsRingByRingAndWhatHungFromItFalls) {
    Play(R"(start: R
            . . . R R . . . . . B
             . . G)");
    std::vector<double> popTimes;
    double landedAt = 0;
    double droppedAt = 0;
    Launcher().BubbleLandedEvent.Add([&](IBubble* /*shot*/, IBubble* /*hit*/) { landedAt = Time::Now(); });
    // The handlers are attached before the shot, while the cells still hold these bubbles. Pop
    // times count from the landing: the shot at 0, its neighbour at 0.1 and the next one at 0.2
    // seconds.
    for (IBubble* bubble : {Queue().ActiveBubble(), At(3, 0), At(4, 0)}) {
        bubble->PopEvent.Add([&](IBubble* popped) {
            popTimes.push_back(Time::Now() - landedAt);
            EXPECT_EQ(popped->WasPoppedBy(), PopCondition::Match);
        });
    }
    At(2, 1)->DropEvent.Add([&](IBubble* /*bubble*/) { droppedAt = Time::Now(); });
    // Held by reference because the bubble itself leaves the board when it drops. The art going
    // inactive marks the end of the fall.
    const Ref<Node> fallingArt = At(2, 1)->BubbleArt();

    FireAt(5, 0);
    ASSERT_TRUE(RunUntil([&] { return !fallingArt->IsActiveSelf(); }));
    const double fellFor = Time::Now() - droppedAt;
    WaitForTurn();

    EXPECT_THAT(popTimes, ElementsAre(0, DoubleNear(0.1, 0.001), DoubleNear(0.2, 0.001)));
    EXPECT_NEAR(fellFor, 1.5, 0.02);
    EXPECT_EQ(Picture(), "..........B");
    EXPECT_EQ(LooseBubbles(), 0);
}

TEST_F(TurnLoopTest, WhatMatches) {
    struct Case {
        std::string row;
        std::string after;
    };
    // In order: two reds are too few; a green breaks the row; a red and blue bubble joins the red
    // match but does not hand it on to the blue beside it; and one at the far end is still taken.
    for (const auto& [row, after] :
         std::vector<Case>{{". . . G R", "...GRR"}, {". . R G R", "..RGRR"}, {". R B x R", ".RB"}, {". . R R x", ""}}) {
        Play("start: R\nx = RB\n" + row);
        ShootAt(5, 0);
        EXPECT_EQ(Picture(), after) << row;
    }

    Play("start: R\n. . R R R");
    // The lock cuts the row, so the shot and column 4 make two and nothing pops.
    At(3, 0)->AddLock();
    ShootAt(5, 0);
    EXPECT_EQ(Picture(), "..RRRR") << "a locked bubble neither joins nor passes the match on";
}

TEST_F(TurnLoopTest, TenCellsAreABigDrop) {
    // The shot adds one to the row, giving groups of 9 and 10. The event is expected 0 times and
    // then once, which is what neighbours - 8 yields.
    for (const int neighbours : {8, 9}) {
        Play(std::string(neighbours, 'R'));
        int announced = 0;
        dynamic_cast<ColoredBubble&>(*Queue().ActiveBubble()).WouldTriggerBigDropEvent.Add([&](IBubble* /*shot*/) {
            ++announced;
        });
        ShootAt(4, 1);
        EXPECT_EQ(announced, neighbours - 8);
        EXPECT_EQ(m_didWin, true);
    }
}

TEST_F(TurnLoopTest, HooksComeInOrder) {
    Play("start: R\np = Probe\n. . . R R . p");
    ShootAt(5, 0);
    // The probe hears "scheduled" once, for the shot beside it in column 5, but "popped" for all
    // three bubbles of the match.
    EXPECT_EQ(At<ProbeBubble>(6, 0)->heard,
              "start thrown asked before scheduled after landed popped popped popped end start ");
}

TEST_F(TurnLoopTest, APopInsideAHookSkipsAndDoublesNobody) {
    Play("p = Probe\nR p p p");
    At<ProbeBubble>(1, 0)->popsWithOthers = true;
    At(0, 0)->Pop();
    // The pops of columns 0 and 1 are heard once each, although the second happens while the first
    // is still being passed round.
    EXPECT_EQ(At<ProbeBubble>(2, 0)->heard, "start popped popped ");
    EXPECT_EQ(At<ProbeBubble>(3, 0)->heard, "start popped popped ");
}

TEST_F(TurnLoopTest, ShotsThatTakeNoCellGoBackToThePool) {
    Play("p = Probe\nR . . . . p");
    At<ProbeBubble>(5, 0)->vetoes = true;
    Shoot(90);
    EXPECT_EQ(At<ProbeBubble>(5, 0)->heard, "start thrown asked end start ");

    LoadShot(FlyerType);
    Shoot(90);

    // Far beside the board, where no cell is valid.
    const Vec2 origin = Queue().GetPositionOfSpawnPoint(0);
    // The veto is lifted so that the missing cell, and not the probe, is what turns this shot
    // away.
    At<ProbeBubble>(5, 0)->vetoes = false;
    Launcher().Shoot(Queue().Dequeue(), {{origin, {-9, 0}}}, 30);
    WaitForTurn();
    RunSeconds(1);
    EXPECT_EQ(Picture(), "R....*");
    EXPECT_EQ(LooseBubbles(), 0);
}

TEST_F(TurnLoopTest, AShotWithNoRoomReplacesTheBubbleUnderIt) {
    Play("start: B\nR G . B\nG");
    const Vec2 origin = Queue().GetPositionOfSpawnPoint(0);
    // The hand-made path ends in the middle of an occupied cell, which an aimed shot would not
    // reach. The red there gives way to the blue, while its green neighbours stay.
    Launcher().Shoot(Queue().Dequeue(), {{origin, At(0, 0)->GetNode()->Position()}}, 30);
    WaitForTurn();
    EXPECT_EQ(Picture(), "BG.B/G");
}

TEST_F(TurnLoopTest, ALockHoldsTheTurn) {
    Play("p = Probe\nR p");
    At<ProbeBubble>(1, 0)->LockBoard();
    Fire(90);
    RunSeconds(5);
    EXPECT_FALSE(Shooter().InputEnabled());
    // The turn cannot end while the lock is held, so the unlock has to come before WaitForTurn.
    At<ProbeBubble>(1, 0)->UnlockBoard();
    WaitForTurn();
}

TEST_F(TurnLoopTest, ALandingBumpsBubblesUpToTwoCellsAwayAndTheySettle) {
    Play("start: R\n. . R G B");
    const auto isHome = [&](int col) {
        // The comparison is exact, so a bumped bubble must return to its very cell position and
        // not just close to it.
        return At(col, 0)->GetNode()->Position() == GetBoard().GetWorldPosition(At(col, 0)->Position());
    };
    FireAt(5, 0);
    WaitForLanding();
    // The shot lands in column 5. Columns 4 and 3, one and two cells away, are displaced, while
    // column 2 is three away and stays put.
    EXPECT_THAT((std::array{isHome(2), isHome(3), isHome(4)}), ElementsAre(true, false, false));
    WaitForTurn();
    EXPECT_TRUE(isHome(3) && isHome(4));
}

TEST_F(TurnLoopTest, AnchorsAndOverlaysHoldBubblesUp) {
    Load("R\n.\nG . . . B\nG . . . B . . Y");
    At(4, 2)->SetIsAnchor(true);
    // The bubble on layer 1 bridges the empty row between the red and the greens. The picture
    // shows layer 0, so that row still looks empty. The blues hang from the anchor, and the yellow
    // has no hold and falls.
    GetBoard().SetCell(0, 1, Queue().GetBubble(NormalBubbleType), 1);
    Start();
    EXPECT_EQ(Picture(), "R//G...B/G...B");
}

TEST_F(TurnLoopTest, ALevelMayHangFromALowerRow) {
    Play("start: B\n.\n.\n.\nR B");
    Shoot(90);
    // The empty rows above do not count as space to fly into: the shot stops in row 3, beside the
    // level's first bubbles.
    EXPECT_EQ(Shooter().FirstRowIndex(), 3);
    EXPECT_EQ(Launcher().LastBubbleShot()->Row(), 3);
    EXPECT_EQ(GetBoard().GetSize(), 3);
}

TEST_F(TurnLoopTest, ABigDropIsQuieterOnlyWhileItLasts) {
    for (const int count : {15, 16}) {
        // The empty second row cuts everything below it off from the red. Start is not called,
        // because it would drop those bubbles before their volume could be read.
        Load("R\n.\n" + std::string(10, 'G') + "\n" + std::string(count - 10, 'B'));
        const auto* quiet = At<BaseBubble>(0, 2);
        const auto* loud = At<BaseBubble>(2, 2);
        Shooter().DropUnanchoredBubbles();
        EXPECT_EQ(quiet->PopSfxVolume(), count == 16 ? 0.1f : 1);
        EXPECT_EQ(loud->PopSfxVolume(), 1);
        RunSeconds(3);
    }
    // Sixteen are drawn, as many as the larger drop, so that a reused bubble still at 0.1 would
    // show up.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(dynamic_cast<BaseBubble&>(*Queue().GetBubble(NormalBubbleType)).PopSfxVolume(), 1);
    }
}

TEST_F(TurnLoopTest, TheEarlierOfTwoScheduledPopsHoldsAndADropCancelsIt) {
    Play("R G B");
    IBubble* red = At(0, 0);
    IBubble* green = At(1, 0);
    int scheduled = 0;
    int activated = 0;
    red->PopScheduledEvent.Add([&](IBubble* /*bubble*/, float /*delay*/) { ++scheduled; });
    red->ActivateEvent.Add([&](IBubble* /*bubble*/) { ++activated; });
    // The pop at 0.2 seconds replaces the one at 0.5, and the later request for 0.4 changes
    // nothing. At 60 frames a second it is due in frame 12, hence the checks after 11 frames and
    // after one more.
    red->SchedulePop(0.5f, false);
    red->SchedulePop(0.2f, true);
    red->SchedulePop(0.4f, false);
    green->SchedulePop(0.1f, false);
    green->Drop();
    RunFrames(11);
    EXPECT_FALSE(red->IsPopped());
    RunFrames(1);
    EXPECT_TRUE(red->IsPopped());
    EXPECT_EQ(scheduled, 1);
    EXPECT_EQ(activated, 1);
    EXPECT_FALSE(green->IsPopped());
    // Green's pop was cancelled by its drop, so it must also leave the count of pending pops, or
    // the shooter would go on waiting for it.
    EXPECT_FALSE(Shooter().BubblesArePopping());
}

TEST_F(TurnLoopTest, AFallingBubbleThatIsPoppedDoesNotHoldTheTurnForEver) {
    Play("R G");
    IBubble* red = At(0, 0);
    red->Drop();
    RunFrames(5);
    // The pop cuts the fall short, so the bubble has to be taken out of the falling ones here as
    // well.
    red->PopIgnoreDrop();
    RunSeconds(3);
    EXPECT_FALSE(Shooter().BubblesAreDropping());
    EXPECT_EQ(LooseBubbles(), 0);
}

TEST_F(TurnLoopTest, TheLastShotLosesOrWinsAndASecondChanceGoesOn) {
    Play("shots: 1\nstart: R\nR . . G");
    // The shot makes only a pair, so the last shot is spent with bubbles left and the game is
    // lost. In the second level it completes three and clears the board, and the win counts
    // although no shots remain.
    ShootAt(1, 0);
    EXPECT_EQ(m_didWin, false);
    Shooter().SecondChance();
    WaitForTurn();
    EXPECT_EQ(Queue().BubbleCount(), 5);
    EXPECT_EQ(Queue().Length(), 2);
    EXPECT_FALSE(Shooter().GameIsOver());
    EXPECT_TRUE(Launcher().IsReady());

    Play("shots: 1\nR R");
    ShootAt(0, 1);
    EXPECT_EQ(m_didWin, true);
}

TEST_F(TurnLoopTest, AShooterCanPlayAnotherLevelButRefusesABadOne) {
    Play("R G B");
    Shoot(90);
    EXPECT_THROW(Shooter().Load(LevelText::Parse("x = 12345\nx"), 0, false), InvalidLevelError);
    // The three bubbles and the shot are still there: a level that is refused must not disturb the
    // one in play.
    EXPECT_EQ(GetBoard().GetSize(), 4);

    const LevelDataPtr next = LevelText::Parse("Y Y");
    // This red touches neither yellow. One yellow shot still wins the level, so the red must not
    // stay on the board.
    next->bubbles.push_back({NormalBubbleType, {{"col", 10}, {"row", 1}, {"colorMask", BubbleColorMask::red}}});
    Shooter().Init();
    Shooter().Load(next, 0, false);
    Start();
    EXPECT_EQ(LooseBubbles(), 0);
    EXPECT_EQ(Scenes::FindComponents<BubbleLauncher>().size(), 1);
    ShootAt(0, 1);
    EXPECT_EQ(m_didWin, true);
}

TEST_F(TurnLoopTest, RandomizersColourTheLevel) {
    // Repeated because the colours are drawn at random. "RRGGBP" would pass: both 1s share a
    // colour, both o's share another, and e must differ from the 1s but may equal the o's.
    for (int attempt = 0; attempt < 10; ++attempt) {
        Play("r1: once R G B\nr2: each P\no = r1 isRandomComplement=true randomComplementMethod=1\ne = r1 "
             "isRandomComplement=true\n1 1 o o e 2");
        const std::string row = Picture();
        EXPECT_THAT(row, testing::MatchesRegex("(RR|GG|BB)(RR|GG|BB)[RGB]P"));
        EXPECT_NE(row[0], row[2]);
        EXPECT_NE(row[0], row[4]);
    }
    // Each text leaves some bubble without a colour to take, for example when the one colour has
    // weight 0 or the complement of the only colour is wanted. Loading has to throw.
    for (const char* colourless : {"r1: each R=0\n1 B", "r2: once R\no = r2 isRandomComplement=true\no B",
                                   "r2: each R B\no = r2 isRandomComplement=true\no B"}) {
        EXPECT_THROW(Shooter().Load(LevelText::Parse(colourless), 0, false), InvalidLevelError) << colourless;
    }
}

TEST_F(TurnLoopTest, PopsTellTheMeterOnceIfTheyMayFillIt) {
    struct Meter : SuperMeterHud, ISuperManager {
        [[nodiscard]] BubbleColorMask GetColor() const override { return BubbleColorMask::red; }
        void SetColor(BubbleColorMask /*color*/) override {}
        [[nodiscard]] Node* MeterOrbLocationTransform() const override { return GetNode(); }
        // The meter takes red alone, so of the two bubbles popped below, the green one must not
        // report an arrival.
        [[nodiscard]] bool CanFillSuperMeter(const IBubble* bubble, PopOrDrop /*how*/) const override {
            return bubble->GetBubbleColorMask() == GetColor();
        }
        [[nodiscard]] BubbleColorMask SuperColor() const override { return GetColor(); }
        [[nodiscard]] bool LastBubbleShotGeneratesSuper() const override { return true; }
    };
    Play("R G B");
    BaseBubble::SetSuperManager(Node::Create("Meter")->AddComponent<Meter>());
    std::vector<int> arrived;
    for (IBubble* bubble : {At(0, 0), At(1, 0)}) {
        bubble->ParticlesReachedMeterEvent.Add([&](IBubble* popped) { arrived.push_back(popped->Col()); });
        bubble->Pop();
    }
    RunSeconds(5);
    EXPECT_THAT(arrived, ElementsAre(0));
}

TEST_F(TurnLoopTest, AProcessorOnlyLeavesItsOwnSlot) {
    struct Processor : IProcessor {
        [[nodiscard]] float Priority() const override { return 1; }
    };
    const auto first = std::make_shared<Processor>();
    const auto second = std::make_shared<Processor>();
    BubbleShooterProcessorManager manager;
    manager.RegisterProcessor(first);
    manager.RegisterProcessor(second);
    AllowError("processor mismatch");
    // Both processors have priority 1, so the second took the first one's slot. Unregistering the
    // first logs the expected error and leaves the second in place.
    manager.UnregisterProcessor(first);
    EXPECT_EQ(manager.Processors().size(), 1);
    manager.UnregisterProcessor(second);
    EXPECT_TRUE(manager.Processors().empty());
}

} // namespace
} // namespace Vektal
