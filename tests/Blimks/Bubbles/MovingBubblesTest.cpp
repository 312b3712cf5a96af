/*
 * Boards are drawn as text and played through whole turns here, and the text picture of the board
 * afterwards is the main proof of what the moving or striking bubbles did. Play lays out the
 * board, then a shot or a direct end of turn sets the bubbles off. Rows in a picture are divided
 * by slashes, and Picture(1) shows the layer that lies over the bubbles. Where a movement takes
 * time, the tests step the clock by fractions of a second between checks.
 */
#include "Blimks/Bubbles/Moving/ButterflyBubble.h"
#include "Blimks/Bubbles/Moving/ThreeWayBlastBubble.h"
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "tests/Support/BlimksLevelTest.h"

namespace Vektal {
namespace {

using enum BubbleColorMask;

class MovingBubbles : public BlimksLevelTest {
protected:
    /// A shot of that colour, which the queue would not offer unless the board had it.
    void Place(BubbleColorMask color, int col, int row) {
        LoadShot(NormalBubbleType, color);
        ShootAt(col, row);
    }

    /// How far a bubble's picture is from its cell.
    [[nodiscard]] float Lag(int col, int row) const {
        // The cell is the one the bubble itself records, so a bubble that has changed cells but is
        // still sliding gives a distance above zero.
        return glm::distance(At(col, row)->GetNode()->Position(),
                             GetBoard().GetWorldPosition(At(col, row)->Position()));
    }
};

TEST_F(MovingBubbles, AFreedFlowerZigzagsUpAndAHeldOneStays) {
    Play("f = Flower R\nG..........\n.........B\n..........f\n..f");
    // The shot matches nothing and only ends the turn. The flower at column 2 of row 3 climbs to
    // column 3 of row 0, while the one at column 10 of row 2, under the B, keeps its cell.
    Place(purple, 6, 0);
    EXPECT_EQ(Picture(), "G..*..P/.........B/..........*");
}

TEST_F(MovingBubbles, AFlowerPooledWhileItRisesLetsTheTurnGo) {
    Play("f = Flower R\nG\n.\n.\n..f");
    Shooter().EndTurn();
    // The flower was drawn in row 3 and is already found in row 2, so the board moves it at once
    // while its flight still holds the turn.
    IBubble* flower = At(3, 2);
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(GameBoard().TurnLocks().Items(),
              std::vector{fmt::format("Vektal::FreeFloatingBubble-{}", flower->GetNode()->InstanceId().Value())});
    GetBoard().RemoveCell(3, 2, 0);
    PoolManager::PoolObject(flower->GetNode());
    // No time runs after the pooling, so the lock has to go with the bubble and not with the end
    // of its flight.
    EXPECT_TRUE(GameBoard().TurnLocks().empty());
}

TEST_F(MovingBubbles, APadSwapsFromTheSecondTurnAndSinksWhenEmpty) {
    Play("a = R + Pad LillyPadOrientation=1\nb = B + PadEnd LillyPadOrientation=4\nGab");
    EXPECT_EQ(Picture(), "GRB");
    Place(purple, 8, 0);
    EXPECT_EQ(Picture(), "GBR.....P");
    // The cells have swapped already and only the pictures lag: about 0.5 after 0.33 seconds, and
    // nothing after 0.69.
    RunSeconds(0.33);
    EXPECT_NEAR(Lag(1, 0), 0.5, 0.1);
    RunSeconds(0.36);
    EXPECT_NEAR(Lag(1, 0), 0, 1e-4);

    // Popping the pad itself does nothing. It goes at the end of a turn once both of its cells
    // have lost their bubbles.
    At(1, 0, 1)->Pop();
    EXPECT_EQ(Picture(1), ".**");
    At(1, 0)->Pop();
    At(2, 0)->Pop();
    Place(yellow, 5, 0);
    EXPECT_EQ(Picture(1), "");
}

TEST_F(MovingBubbles, ASpawnerPushesUntilItsRowIsBlockedAndDiesOfANearShot) {
    Play("r1: each T\ns = r1 + Spawner direction=2\nw = Wood\nGGGGGGGGGGG\nBsRG.w");
    EXPECT_EQ(Picture(), "GGGGGGGGGGG/B*RG.*");
    // The new T enters at column 2 and pushes R and G one cell on, up against the wood at column
    // 5. The next turn therefore adds nothing to the row.
    Place(purple, 8, 1);
    EXPECT_EQ(Picture(), "GGGGGGGGGGG/B*TRG*..P");
    Place(yellow, 7, 1);
    EXPECT_EQ(Picture(), "GGGGGGGGGGG/B*TRG*.YP");
    Place(purple, 2, 2);
    EXPECT_EQ(Picture(), "GGGGGGGGGGG/B.TRG*.YP/..P");
    EXPECT_EQ(Picture(1), "");
}

TEST_F(MovingBubbles, ASpawnerOnAFixedColourBlowsTheLevelsColours) {
    Play("s = G + Spawner direction=1\ns");
    Place(purple, 8, 0);
    EXPECT_EQ(Picture(), "*G......P");
}

TEST_F(MovingBubbles, AStartledButterflyTradesBubblesAndAReusedOneStartsAfresh) {
    // The second round plays the same board again, so that a butterfly reused from the pool would
    // show any state left from the first.
    for (int use = 0; use < 2; ++use) {
        Play("start: Y\nb = B + Butterfly R\nG..bYY....P");
        ShootAt(5, 1);
        EXPECT_EQ(Picture(), "*..B......P");
        EXPECT_TRUE(At(3, 0)->IsPoppable());
        const BaseBubble* carried = At<ButterflyBubble>(0, 0)->AffectedBubble();
        EXPECT_EQ(carried->GetBubbleColorMask(), green);
        At(0, 0)->Pop();
        EXPECT_TRUE(carried->IsPooled());
        RunSeconds(2);
    }
}

TEST_F(MovingBubbles, AButterflyWithNowhereToGoLeaves) {
    Play("start: Y\nb = B + Butterfly R\n...bYY....P");
    ShootAt(5, 1);
    EXPECT_EQ(Picture(), "..........P");
}

TEST_F(MovingBubbles, ABlasterPopsTwoThreeAndFourCells) {
    Play("x = Blaster\nGGGGGGGGGGG\nGGGGGGGGGG\nGGGGGGGGGGG\nGGGGGGGGGG\n.....x");
    LoadShot(NormalBubbleType, purple);
    FireAt(5, 5);
    WaitForLanding();
    const auto greens = [this] { return std::ranges::count(Picture(), 'G'); };
    auto before = greens();
    RunSeconds(0.2);
    EXPECT_EQ(greens(), before);
    RunSeconds(0.08);
    for (const int wave : {2, 3, 4}) {
        const auto now = greens();
        // The exchange gives the count before this wave, so the difference is what this wave alone
        // popped. The waves take 2, 3 and 4 from rows 3, 2 and 1: 42 greens become 33.
        EXPECT_EQ(std::exchange(before, now) - now, wave);
        RunSeconds(wave < 4 ? 0.25 : 0);
    }
    WaitForTurn();
    EXPECT_EQ(Picture(), "GGGGGGGGGGG/GGG....GGG/GGGG...GGGG/GGGG..GGGG");
}

TEST_F(MovingBubbles, ABlasterTurnsEitherWayRound) {
    Play("a = Blaster BlastIndex=1 RotationIndex=-5\nb = Blaster\nabG");
    // One counts down through 0, 2, 1 and the other up through 1, -1, 0, so both wrap after three
    // steps but over different ranges.
    for (const auto [anticlockwise, clockwise] : {std::pair{0, 1}, {2, -1}, {1, 0}}) {
        Shooter().EndTurn();
        EXPECT_EQ(At<ThreeWayBlastBubble>(0, 0)->BlastIndex(), anticlockwise);
        EXPECT_EQ(At<ThreeWayBlastBubble>(1, 0)->BlastIndex(), clockwise);
    }
}

TEST_F(MovingBubbles, DragonfliesStrikeDifferentGroupsAndTheTurnWaits) {
    Play("start: Y\nd = Y + Dragonfly R\nRRG.dd.GRRR");
    ShootAt(4, 1);
    // Both red groups are gone; two strikes on the same group would have left the other standing.
    EXPECT_EQ(Picture(), "..G....G");
    EXPECT_EQ(GetBoard().GetSize(), 2);
}

TEST_F(MovingBubbles, AWhiteDragonflyStrikesAnObstacleButNeverAnItem) {
    Play("start: Y\nd = Y + Dragonfly\nc = B + Cover\ni = Item\niic.dY..iiG");
    ShootAt(4, 1);
    EXPECT_EQ(Picture(), "**......**G");
    EXPECT_EQ(Picture(1), "");
}

TEST_F(MovingBubbles, ADragonflyWithoutTargetCarrierOrHoldJustLeaves) {
    // The first has no purple to strike, the second drops when the yellows above it pop, and the
    // third sits on no bubble. The G survives although two of them are green.
    Play("start: Y\nd = Y + Dragonfly P\ne = B + Dragonfly G\nn = Dragonfly G\nG..dY\n...e.....n");
    ShootAt(5, 0);
    EXPECT_EQ(Picture(), "G");
    EXPECT_EQ(GetBoard().GetSize(), 1);
}

} // namespace
} // namespace Vektal
