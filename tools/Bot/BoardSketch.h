#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"

namespace Vektal {

/// The board as a player sizes it up before a shot: colours, what holds what, and what is worth removing.
/// It is a guess for choosing shots and lasts one turn; what really happens is the game's business.
class BoardSketch {
public:
    BoardSketch(const IBoard& board, int ceilingRow);

    /// How much good a bubble of that colour would do in that empty cell. Below zero it only gets in the way.
    [[nodiscard]] float ValueOf(VectorHex landing, BubbleColorMask color) const;
    /// The worth of everything up to `radius` cells around, and of what would fall with it.
    [[nodiscard]] float ValueOfBlast(VectorHex center, int radius) const;

private:
    struct Cell {
        bool occupied = false;
        /// Colourless while it is covered or out of sight.
        BubbleColorMask color = BubbleColorMask::colorless;
        float worth = 0;
        /// What a shot gains by coming to rest beside it.
        float touchWorth = 0;
    };
    using Marks = std::vector<char>;

    /// -1 outside the sketch.
    [[nodiscard]] int IndexOf(VectorHex position) const;
    /// Marks what `joins` and is reached from `starts` through others that do; returns it, the starts included.
    template <class Joins>
    std::vector<VectorHex> Flood(std::vector<VectorHex> starts, Marks& reached, Joins joins) const;
    [[nodiscard]] float ValueOfRemoving(const Marks& removed) const;

    int m_columns;
    int m_rows;
    std::vector<Cell> m_cells;
    /// The cells that hang from the ceiling or are anchors.
    std::vector<VectorHex> m_supports;
};

} // namespace Vektal
