#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"

#include <functional>

namespace Vektal {

/// The board as a player sizes it up before a shot: colours, what holds what, and what is worth removing.
/// It is a guess for choosing shots and lasts one turn; what really happens is the game's business.
class BoardSketch {
public:
    /// What `isGoal` picks out is worth far more than anything else, once it falls.
    BoardSketch(const IBoard& board, int ceilingRow, const std::function<bool(const IBubble&)>& isGoal = {});

    /// How much good a bubble of that colour would do in that empty cell. Below zero it only gets in the way.
    [[nodiscard]] float ValueOf(VectorHex landing, BubbleColorMask color) const;
    /// The worth of everything up to `radius` cells around, and of what would fall with it.
    [[nodiscard]] float ValueOfBlast(VectorHex center, int radius) const;
    /// The worth of what can be popped in those cells, of what the bombs among them and beside `landing` take along,
    /// and of what would fall with it all.
    [[nodiscard]] float ValueOfClearing(std::span<const VectorHex> cells,
                                        std::optional<VectorHex> landing = std::nullopt) const;

private:
    struct Cell {
        bool occupied = false;
        /// Colourless while it is covered or out of sight.
        BubbleColorMask color = BubbleColorMask::colorless;
        float worth = 0;
        /// Something in it that no blast pops: it can only fall.
        bool isFixed = false;
        /// A bomb, which takes its neighbours along when it pops or a shot lands beside it.
        bool isBomb = false;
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
