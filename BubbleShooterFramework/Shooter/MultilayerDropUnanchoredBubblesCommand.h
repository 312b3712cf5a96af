#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"

namespace Vektal {

/// The drop pass: finds the bubbles that hang neither from the top row nor from an anchor, and lets them fall.
/// A cell connects whatever layer its bubble is in. It keeps its buffers from one pass to the next.
class MultilayerDropUnanchoredBubblesCommand {
public:
    void Execute(IBoard& board, int firstRowIndex);
    /// What `Execute` would drop, in the board's order.
    std::vector<IBubble*> FindUnanchored(const IBoard& board, int firstRowIndex);

private:
    /// In rising order: a cell has the highest state that any of its bubbles gives it.
    enum class CellState : std::uint8_t { Empty, AboutToPop, Occupied, Anchored };

    CellState& StateAt(VectorHex cell);
    void AnchorNeighbors(VectorHex cell, CellState weakest);

    std::vector<IBubble*> m_bubbles;
    /// With a border of empty cells, so that every neighbour has an entry.
    std::vector<CellState> m_cells;
    int m_rowLength = 0;
    std::vector<VectorHex> m_frontier;
};

} // namespace Vektal
