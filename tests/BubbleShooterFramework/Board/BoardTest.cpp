/*
 * The hex coordinate tests work on plain values, while the board tests load a level drawn as text,
 * change it through the board and compare what is left. In those drawings a line is a row, a dot
 * is an empty cell, and the picture read back joins the rows with slashes. Row 0 is the top one,
 * and odd rows are shifted half a cell to the right, which decides which columns touch. Cells can
 * hold bubbles in several layers, and row edits, resizing and mementos must keep cells, bubbles
 * and their nodes in step.
 */
#include "BubbleShooterFramework/Board/Board.h"

#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"
#include "engine/Render/Renderer.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "tests/Support/LevelTest.h"

#include <gmock/gmock.h>

namespace Vektal {
namespace {

using testing::ElementsAre;

VectorHex Cell(int col, int row) {
    return VectorHex::FromColumnRowCoordinates(col, row);
}

TEST(VectorHexTest, NeighboursFollowTheRowsParity) {
    // Neighbours come in a fixed order: right, then counterclockwise to lower right. From an even
    // row the cells above and below are in columns col - 1 and col; from an odd row in col and col
    // + 1.
    EXPECT_THAT(Cell(3, 2).GetNeighbors(),
                ElementsAre(Cell(4, 2), Cell(3, 1), Cell(2, 1), Cell(2, 2), Cell(2, 3), Cell(3, 3)));
    EXPECT_THAT(Cell(3, 1).GetNeighbors(),
                ElementsAre(Cell(4, 1), Cell(4, 0), Cell(3, 0), Cell(2, 1), Cell(3, 2), Cell(4, 2)));
    // Row -1 has to count as odd: column = q + (r - 1) / 2 = 1 + (-2) / 2 = 0. A parity test that
    // takes the sign of the remainder along would give another column.
    EXPECT_EQ(Cell(0, -1), VectorHex::FromAxialCoordinates(1, -1));
    EXPECT_EQ(VectorHex::FromAxialCoordinates(1, 3).ToString(), "VectorHex [Axial(1, 3), OddR(2, 3), Cube(1, -4, 3)]");
}

TEST(VectorHexTest, RangesAndRotations) {
    using enum VectorHex::RotateDirection;
    using Hex = VectorHex;
    // The order is by rising q and, within one q, by falling r.
    EXPECT_THAT(Hex::Zero.GetInRange(1), ElementsAre(Hex::DownLeft, Hex::Left, Hex::DownRight, Hex::Zero, Hex::UpLeft,
                                                     Hex::Right, Hex::UpRight));
    // The centre and rings of 6 and 12 cells: 1 + 6 + 12 = 19.
    EXPECT_EQ(Cell(4, 4).GetInRange(2).size(), 19);
    EXPECT_TRUE(Hex::Zero.GetInRange(-1).empty());
    // A negative count turns the other way, and counts wrap at six: 9 sixths are 3, half a turn
    // from right to left. An unknown direction leaves the cell where it was.
    const std::vector<std::tuple<Hex::RotateDirection, int, Hex>> cases{
        {CounterClockwise, 1, Hex::UpRight}, {Clockwise, 1, Hex::DownRight}, {Clockwise, -1, Hex::UpRight},
        {Clockwise, 9, Hex::Left},           {Clockwise, 6, Hex::Right},     {Unknown, 1, Hex::Right}};
    for (const auto& [direction, sixths, offset] : cases) {
        EXPECT_EQ((Cell(2, 3) + Hex::Right).RotateAround(Cell(2, 3), direction, sixths), Cell(2, 3) + offset) << sixths;
    }
}

using BoardTest = LevelTest;

TEST_F(BoardTest, RowsAreInsertedAndRemovedInEveryLayer) {
    Load("R\nG\nB B\nY");
    IBoard& board = GetBoard();
    IBubble* overlay = Queue().GetBubble(NormalBubbleType);
    board.SetCell(0, 3, overlay, 1);
    int removed = 0;
    board.BubbleRemovedEvent.Add([&](IBubble* /*bubble*/) { ++removed; });

    const int rows = board.RowCount();
    // Starting at row 1, that many rows would run one past the end. Both bad calls must throw
    // before changing anything, as the pictures below rely on the loaded rows.
    EXPECT_THROW(board.RemoveRows(1, rows), std::out_of_range);
    EXPECT_THROW(board.InsertRows(-1, 1), std::out_of_range);
    board.RemoveRows(1, 2);
    EXPECT_EQ(Picture(), "R/Y");
    // G and the two Bs. The overlay was in row 3 and moves up with Y instead of being removed.
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(board.RowCount(), rows - 2);

    board.InsertRows(0, 2);
    EXPECT_EQ(Picture(), "//R/Y");
    EXPECT_EQ(board.FirstOccupiedRow(), 2);
    EXPECT_THAT(board.GetCells(Cell(0, 3)), ElementsAre(At(0, 3), overlay));
    EXPECT_EQ(overlay->GetNode()->Position(), board.GetWorldPosition(Cell(0, 3)));
}

TEST_F(BoardTest, ItGrowsDownwardsAndShrinksThroughRemovals) {
    Load("R . . G");
    IBoard& board = GetBoard();
    // Column 10 does not exist in an odd row, so the bubble is not placed and only R and G are
    // counted.
    board.SetCell(10, 1, Queue().GetBubble(NormalBubbleType), 0);
    EXPECT_EQ(board.GetSize(), 2) << "odd rows are one cell shorter";
    board.SetCell(0, 500, Queue().GetBubble(NormalBubbleType), 0);
    EXPECT_EQ(board.LastOccupiedRow(), 500);

    const IBubble* green = At(3, 0);
    // Two columns drop the green bubble in column 3, and five rows drop the one in row 500.
    // Bubbles cut off this way must also learn that they have left the board.
    board.Resize(2, 5);
    EXPECT_EQ(Picture(), "R");
    EXPECT_FALSE(green->IsOnBoard());
    board.Clear();
    EXPECT_EQ(board.FirstOccupiedRow(), -1);
    EXPECT_EQ(board.LastOccupiedRow(), -1);
}

TEST_F(BoardTest, TheNearestFreeCellIsNeverAboveTheFirstRow) {
    Load(".\n.\n. . . R");
    const IBoard& board = GetBoard();
    const auto nearest = [&](Vec2 offset) {
        return board.GetNearestAvailableIndexFromWorldPoint(board.GetWorldPosition(Cell(3, 2)) + offset);
    };
    // On the centre of an occupied cell its neighbours are equally far, and the right one is
    // chosen.
    EXPECT_EQ(nearest({0, 0}), Cell(4, 2));
    EXPECT_EQ(nearest({-0.1f, 0}), Cell(2, 2));
    // The empty cell to the upper right is nearer to this point, but it lies above row 2, the
    // first occupied one, so the right neighbour is taken.
    EXPECT_EQ(nearest({0.05f, 0.3f}), Cell(4, 2));
    EXPECT_EQ(nearest({0.3f, -0.8f}), Cell(3, 3));

    Load("R R\nR");
    const Vec2 corner = GetBoard().GetWorldPosition(Cell(0, 0));
    EXPECT_EQ(GetBoard().GetNearestAvailableIndexFromWorldPoint(corner), std::nullopt);
    // Cells holding a listed type count as available. The answer is still a neighbour, not the
    // occupied cell under the point.
    EXPECT_EQ(GetBoard().GetNearestAvailableIndexFromWorldPoint(corner, std::array{NormalBubbleType}), Cell(1, 0));
}

TEST_F(BoardTest, ColoursLeaveOutWhatIsGoingAndWhatHasThemAll) {
    Load("x = RYGBPT\nR B x");
    At(1, 0)->SchedulePop(1, false);
    // Blue is left out because its bubble is due to pop, and x because it has all six colours.
    EXPECT_EQ(GetBoard().GetBubbleColorsOnBoard(), BubbleColorMask::red);
}

TEST_F(BoardTest, ATallLevelShowsItsLowestTenRowsAndHidesTheRest) {
    std::string level;
    for (int row = 0; row < 20; ++row) {
        level += "R\n";
    }
    Play(level);
    const auto isDrawn = [](const IBubble* bubble) {
        return bubble->BubbleArt()->GetComponent<Renderer>()->IsEnabled();
    };
    // Row 10 is the first of the lowest ten rows, and its upper edge, half a unit above its
    // centre, meets the top of the visible board.
    EXPECT_NEAR(At(0, 10)->GetNode()->Position().y + 0.5f, GetBoard().MaxY(), 0.001f);
    // Rows just above the top edge are still drawn; row 1 is far enough up to be hidden.
    EXPECT_TRUE(isDrawn(At(0, 8)));
    const IBubble* hidden = At(0, 1);
    EXPECT_FALSE(isDrawn(hidden));
    GetBoard().RemoveCell(0, 1, 0);
    // A bubble taken off the board must not stay hidden, as the board no longer decides whether it
    // is drawn.
    EXPECT_TRUE(isDrawn(hidden));
}

TEST_F(BoardTest, AMementoRebuildsTheBoardAndShowsRandomizersAsLabels) {
    Load("o = r3 isRandomComplement=true randomComplementMethod=1\nr3: once R G\nR o 5\nG");
    BoardMemento memento = GetBoard().CreateMemento();
    // Only r3 is handed over, so the bubble drawn as 5 finds no randomizer when the memento is
    // loaded.
    memento.ColorRandomizers[RandomType::r3] = Shooter().ColorRandomizers().at(RandomType::r3);
    memento.Bubbles.push_back({NormalBubbleType, {{"col", 10}, {"row", 1}}});
    // The reference turns false once its bubble is destroyed, which shows that loading replaces
    // the old bubbles.
    const Ref<IBubble> old = At(0, 0);

    GetBoard().LoadMemento(memento, *BubbleDatabase::Instance());
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_EQ(Scenes::FindComponents<IBubble>().size(), 4) << "the one outside the board is gone";
    EXPECT_EQ(At(0, 1)->GetBubbleColorMask(), BubbleColorMask::green);
    EXPECT_EQ(At(1, 0)->GetComponentInChildren<Text>()->GetText(), "O3");
    EXPECT_NE(At(1, 0)->BubbleArt(), nullptr);
    EXPECT_FALSE(At<ColoredBubble>(2, 0)->IsRandomizable()) << "the memento lacks its randomizer";
}

TEST_F(BoardTest, RowNumbersCountFromTheBottomUnlessSwitchedOff) {
    Load("R\nR\nR");
    const auto labels = [&] {
        std::string all;
        for (const Text* text : GetBoard().GetNode()->GetComponentsInChildren<Text>()) {
            all += text->GetText();
        }
        return all;
    };
    GetBoard().SpawnRowNumbers();
    EXPECT_EQ(labels(), "321");
    GetBoard().ClearRowNumbers();
    // The old labels must be gone before the next check, or its empty string could not show that
    // the switched-off setting keeps new ones from being made.
    RunFrames();
    Preferences::SetInt(Board::ShowRowNumberKey, 0);
    GetBoard().SpawnRowNumbers();
    EXPECT_EQ(labels(), "");
}

} // namespace
} // namespace Vektal
