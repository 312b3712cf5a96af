#pragma once

#include "BubbleShooterFramework/Board/VectorHex.h"
#include "BubbleShooterFramework/Levels/BubbleTypeBubbleDataPair.h"

namespace Vektal {

/// A copied region of the board. In the clipboard it starts at row 0, and at column 0 or 1.
struct LevelEditorSelection {
    [[nodiscard]] static VectorHex CellOf(const BubbleTypeBubbleDataPair& bubble);

    // Each gives a new selection, aligned to the top left. A turn is a sixth of a circle.
    [[nodiscard]] LevelEditorSelection RotateClockwise() const { return Rotate(VectorHex::RotateDirection::Clockwise); }
    [[nodiscard]] LevelEditorSelection RotateCounterClockwise() const {
        return Rotate(VectorHex::RotateDirection::CounterClockwise);
    }
    [[nodiscard]] LevelEditorSelection Rotate(VectorHex::RotateDirection direction) const;
    [[nodiscard]] LevelEditorSelection FlipHorizontally() const;
    [[nodiscard]] LevelEditorSelection FlipVertically() const;
    [[nodiscard]] LevelEditorSelection AlignToTopLeft() const;

    [[nodiscard]] LevelEditorSelection Moved(VectorHex offset) const;
    /// The smallest column and the smallest row.
    [[nodiscard]] std::pair<int, int> TopLeft() const;

    /// Every cell of the region, the empty ones too.
    std::vector<VectorHex> SelectionPositions;
    std::vector<BubbleTypeBubbleDataPair> BubbleData;

private:
    [[nodiscard]] LevelEditorSelection Mapped(const std::function<VectorHex(VectorHex)>& map) const;
};

} // namespace Vektal
