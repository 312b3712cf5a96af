/*
 * Scores what a shot would remove, using a flat copy of the board. The constructor folds the
 * bubbles into one cell per grid position and gathers the positions that hold the others up. The
 * public queries mark the cells that a shot would pop, and ValueOfRemoving then floods from the
 * supports that remain to add up what is popped or left hanging. No query changes the sketch, so
 * one can be asked about many landings.
 */
#include "tools/Bot/BoardSketch.h"

#include "BubbleShooterFramework/SpecialBubbles/BombBubble.h"

namespace Vektal {

namespace {

// Counts the shot itself, so two connected bubbles of its colour are enough.
constexpr std::size_t SmallestMatch = 3;
constexpr float PlainWorth = 1;
/// Anything that no match removes is harder to be rid of.
constexpr float ObstacleWorth = 2;
/// What wins the level, or brings a boss closer to defeat.
constexpr float GoalWorth = 12;
constexpr float TouchWorth = 1.5f;
constexpr float PairWorth = 0.5f;
/// For each bubble that a useless shot hides from later ones.
constexpr float BlockingCost = 0.15f;
/// Among useless shots, those high up and out of the way do the least harm.
constexpr float CostPerRow = 0.01f;

} // namespace

// The last row's index plus 2 leaves one empty row below the lowest bubble for a shot to land in:
// with the last bubble in row 5 there are 7 rows, 0 to 6. The cells are sized from the two members
// before them, so that order of declaration matters.
BoardSketch::BoardSketch(const IBoard& board, int ceilingRow, const std::function<bool(const IBubble&)>& isGoal)
    : m_columns(board.ColCount()),
      m_rows(std::max(board.LastOccupiedRow(), ceilingRow) + 2),
      m_cells(m_columns * m_rows) {
    for (IBubble* bubble : board.Cells()) {
        // A position outside the grid gives -1, which `at` turns into an exception instead of a
        // stray write.
        Cell& cell = m_cells.at(IndexOf(bubble->Position()));
        // Bubbles at the same position share a cell: their worth adds up, but the colour is lost
        // once a second one arrives, in whichever order they come.
        const bool covered = cell.occupied || bubble->Layer() > 0;
        const bool inSight = board.GetWorldPosition(bubble->Position()).y <= board.MaxY() + board.CellRadius();
        cell.occupied = true;
        cell.color = covered || !inSight ? BubbleColorMask::colorless : bubble->GetBubbleColorMask();
        const bool isGoalBubble = isGoal && isGoal(*bubble);
        cell.worth += isGoalBubble ? GoalWorth : HasColor(bubble->GetBubbleColorMask()) ? PlainWorth : ObstacleWorth;
        cell.isFixed |= !bubble->IsPoppable();
        cell.isBomb |= dynamic_cast<const BombBubble*>(bubble) != nullptr && bubble->IsChainable();
        if (bubble->AsHandler<IHandleBubbleTouchBeforeActivation>() != nullptr ||
            bubble->AsHandler<IHandleBubbleTouchAfterActivation>() != nullptr) {
            cell.touchWorth += TouchWorth;
        }
        // What is out of sight is taken to be held up.
        if (bubble->IsAnchor() || bubble->Row() == ceilingRow || !inSight) {
            m_supports.push_back(bubble->Position());
        }
    }
}

float BoardSketch::ValueOf(VectorHex landing, BubbleColorMask color) const {
    float value = 0;
    int neighbors = 0;
    for (const VectorHex neighbor : landing.GetNeighbors()) {
        if (const int index = IndexOf(neighbor); index >= 0 && m_cells[index].occupied) {
            value += m_cells[index].touchWorth;
            ++neighbors;
        }
    }

    Marks popped(m_cells.size());
    bool matches = false;
    bool pairs = false;
    // Each colour of the shot is flooded on its own, so one red and one blue neighbour make two
    // pairs and no match. Where several colours match, all their groups pop together.
    for (const BubbleColorMask single : GetEnumerable(color)) {
        Marks reached(m_cells.size());
        const auto group = Flood({landing}, reached, [&](int index) { return IsColor(m_cells[index].color, single); });
        pairs |= group.size() > 1;
        if (group.size() >= SmallestMatch) {
            matches = true;
            std::ranges::transform(popped, reached, popped.begin(), std::bit_or());
        }
    }
    if (matches) {
        return value + ValueOfRemoving(popped);
    }
    // With no match and no pair, a landing in row 8 beside three bubbles costs 3 * 0.15 + 8 * 0.01
    // = 0.53.
    return value + (pairs ? PairWorth : -BlockingCost * neighbors) - CostPerRow * landing.Row();
}

float BoardSketch::ValueOfBlast(VectorHex center, int radius) const {
    return ValueOfClearing(center.GetInRange(radius));
}

float BoardSketch::ValueOfClearing(std::span<const VectorHex> cells, std::optional<VectorHex> landing) const {
    Marks popped(m_cells.size());
    std::vector<VectorHex> goingOff;
    // Marking a cell once also queues its bomb once, which is what ends the loop below when bombs
    // lie side by side.
    const auto pop = [&](VectorHex position) {
        if (const int index = IndexOf(position); index >= 0 && !m_cells[index].isFixed && popped[index] == 0) {
            popped[index] = 1;
            if (m_cells[index].isBomb) {
                goingOff.push_back(position);
            }
        }
    };
    std::ranges::for_each(cells, pop);
    float value = 0;
    if (landing) {
        for (const VectorHex neighbor : landing->GetNeighbors()) {
            if (const int index = IndexOf(neighbor); index >= 0) {
                // A bomb beside the landing counts by what it blows up, not by its touch worth.
                value += m_cells[index].isBomb ? 0 : m_cells[index].touchWorth;
                if (m_cells[index].isBomb) {
                    pop(neighbor);
                }
            }
        }
    }
    while (!goingOff.empty()) {
        const VectorHex bomb = goingOff.back();
        goingOff.pop_back();
        std::ranges::for_each(bomb.GetNeighbors(), pop);
    }
    return value + ValueOfRemoving(popped);
}

// Row by row: with 11 columns, row 2, column 3 is 25. The column needs its own check, or column 11
// of row 1 would pass for column 0 of row 2.
int BoardSketch::IndexOf(VectorHex position) const {
    const bool inside =
        position.Row() >= 0 && position.Row() < m_rows && position.Col() >= 0 && position.Col() < m_columns;
    return inside ? position.Row() * m_columns + position.Col() : -1;
}

// The starts are not put to `joins`, so an empty landing cell can begin a group and be counted in
// it.
template <class Joins>
std::vector<VectorHex> BoardSketch::Flood(std::vector<VectorHex> starts, Marks& reached, Joins joins) const {
    for (const VectorHex start : starts) {
        if (const int index = IndexOf(start); index >= 0) {
            reached[index] = 1;
        }
    }
    // `starts` doubles as the queue and grows during the walk, hence the index instead of
    // iterators.
    for (std::size_t next = 0; next < starts.size(); ++next) {
        for (const VectorHex neighbor : starts[next].GetNeighbors()) {
            if (const int index = IndexOf(neighbor); index >= 0 && reached[index] == 0 && joins(index)) {
                reached[index] = 1;
                starts.push_back(neighbor);
            }
        }
    }
    return starts;
}

float BoardSketch::ValueOfRemoving(const Marks& removed) const {
    std::vector<VectorHex> supports = m_supports;
    // A support that pops holds nothing any more. The index needs no check, since the constructor
    // has already stored a cell for each support.
    std::erase_if(supports, [&](VectorHex position) { return removed[IndexOf(position)] != 0; });
    Marks held(m_cells.size());
    Flood(std::move(supports), held, [&](int index) { return m_cells[index].occupied && removed[index] == 0; });

    float value = 0;
    for (std::size_t index = 0; index < m_cells.size(); ++index) {
        // Popped and falling cells count alike, and empty ones are worth 0. Popping a plain bubble
        // that alone holds two obstacles gives 1 + 2 + 2 = 5.
        value += held[index] == 0 ? m_cells[index].worth : 0;
    }
    return value;
}

} // namespace Vektal
