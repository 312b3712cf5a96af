/*
 * Drops the bubbles that no chain of neighbours ties to an anchor. FindUnanchored flattens the
 * layers into a grid of cell states, spreads the anchored state from cell to cell, and returns the
 * bubbles it did not reach. Execute then quietens a big drop and lets them fall. The buffers are
 * shared by all passes, so a nested pass overwrites them.
 */
#include "BubbleShooterFramework/Shooter/MultilayerDropUnanchoredBubblesCommand.h"

#include "BubbleShooterFramework/Bubbles/BaseBubble.h"

namespace Vektal {

namespace {
// In a big drop only every third bubble pops at full volume.
constexpr std::size_t LargestLoudDrop = 15;
constexpr std::size_t LoudEvery = 3;
constexpr float QuietVolume = 0.1f;
} // namespace

void MultilayerDropUnanchoredBubblesCommand::Execute(IBoard& board, int firstRowIndex) {
    // A copy of its own, because a drop's listeners may run another pass.
    const std::vector<IBubble*> loose = FindUnanchored(board, firstRowIndex);
    // A drop of 15 is still fully loud, one of 16 is not. This must come before the first Drop, as
    // m_bubbles has to be the list of this very pass.
    if (loose.size() > LargestLoudDrop) {
        for (std::size_t i = 0; i < m_bubbles.size(); ++i) {
            auto* bubble = dynamic_cast<BaseBubble*>(m_bubbles[i]);
            // The index counts the board's bubbles, not the loose ones, so the loud share of a
            // drop is only roughly a third.
            if (bubble != nullptr && i % LoudEvery != 0 && std::ranges::count(loose, m_bubbles[i]) > 0) {
                bubble->SetPopSfxVolume(QuietVolume);
            }
        }
    }
    for (IBubble* bubble : loose) {
        // An earlier one may have taken it along.
        if (!bubble->IsLeaving() && bubble->IsOnBoard()) {
            bubble->Drop();
        }
    }
}

std::vector<IBubble*> MultilayerDropUnanchoredBubblesCommand::FindUnanchored(const IBoard& board, int firstRowIndex) {
    board.GetAllCellsNonAlloc(m_bubbles);
    m_rowLength = board.ColCount() + 2;
    // One border row above and one below: if the last occupied row is 4, rows 0 to 4 and the
    // border make 7.
    m_cells.assign(static_cast<std::size_t>(m_rowLength) * (board.LastOccupiedRow() + 3), CellState::Empty);

    std::vector<VectorHex> anchors;
    for (const IBubble* bubble : m_bubbles) {
        CellState state = bubble->IsScheduledToPop() ? CellState::AboutToPop : CellState::Occupied;
        if (state == CellState::Occupied && (bubble->IsAnchor() || bubble->Row() == firstRowIndex)) {
            state = CellState::Anchored;
            anchors.push_back(bubble->Position());
        }
        // One solid bubble is enough to make a cell Occupied, even if another layer's bubble there
        // is about to pop.
        StateAt(bubble->Position()) = std::max(StateAt(bubble->Position()), state);
    }

    // A bubble that is about to pop still passes the hold on, but only right beside an anchor.
    for (const VectorHex anchor : anchors) {
        // In the row anchor, popping, solid, the solid one holds. In anchor, solid, popping,
        // solid, the last one falls.
        AnchorNeighbors(anchor, CellState::AboutToPop);
    }
    while (!m_frontier.empty()) {
        const VectorHex cell = m_frontier.back();
        m_frontier.pop_back();
        AnchorNeighbors(cell, CellState::Occupied);
    }

    std::vector<IBubble*> loose;
    std::ranges::copy_if(m_bubbles, std::back_inserter(loose), [this](const IBubble* bubble) {
        return !bubble->IsScheduledToPop() && !bubble->IsDropped() &&
               StateAt(bubble->Position()) != CellState::Anchored;
    });
    return loose;
}

auto MultilayerDropUnanchoredBubblesCommand::StateAt(VectorHex cell) -> CellState& {
    // Shifted by one for the border, so row -1, column -1 is entry 0.
    return m_cells.at((cell.Row() + 1) * m_rowLength + cell.Col() + 1);
}

void MultilayerDropUnanchoredBubblesCommand::AnchorNeighbors(VectorHex cell, CellState weakest) {
    for (const VectorHex neighbor : cell.GetNeighbors()) {
        // Marking a cell before it is pushed keeps it from entering the frontier twice, which is
        // what ends the loop.
        if (CellState& state = StateAt(neighbor); state >= weakest && state != CellState::Anchored) {
            state = CellState::Anchored;
            m_frontier.push_back(neighbor);
        }
    }
}

} // namespace Vektal
