/*
 * Moves, turns and mirrors a copied region of the hex board, giving a new region each time. Every
 * such change is a function from cell to cell, which Mapped applies to the region's cells and to
 * its bubbles alike. Turns and flips work around the grid's origin, so they finish with
 * AlignToTopLeft.
 */
#include "tools/LevelEditor/Selection/LevelEditorSelection.h"

#include "Blimks/Bubbles/BubbleType.h"
#include "Blimks/Bubbles/Moving/LillyPadBubble.h"

namespace Vektal {

namespace {

/// The halves of a pad must still point at each other afterwards.
void TurnPad(BubbleTypeBubbleDataPair& bubble, const std::function<VectorHex(VectorHex)>& map) {
    if (bubble.bubbleType != BubbleType::LillyPadBubble && bubble.bubbleType != BubbleType::LillyPadBubbleDummy) {
        return;
    }
    const VectorHex cell = LevelEditorSelection::CellOf(bubble);
    const auto old = bubble.bubbleData.Get<LillyPadOrientation>(LillyPadPart::OrientationKey);
    // The partner's new place comes from the same map as the pad's own. The loop then seeks the
    // orientation that leads there from the pad's new cell; if none does, the old one stays.
    const VectorHex partner = map(LillyPadPart::GetConnectedPosition(cell, old));
    for (const LillyPadOrientation orientation : EnumValues<LillyPadOrientation>()) {
        if (LillyPadPart::GetConnectedPosition(map(cell), orientation) == partner) {
            bubble.bubbleData[LillyPadPart::OrientationKey] = orientation;
        }
    }
}

} // namespace

VectorHex LevelEditorSelection::CellOf(const BubbleTypeBubbleDataPair& bubble) {
    return VectorHex::FromColumnRowCoordinates(bubble.bubbleData.Get<int>("col"), bubble.bubbleData.Get<int>("row"));
}

LevelEditorSelection LevelEditorSelection::Mapped(const std::function<VectorHex(VectorHex)>& map) const {
    LevelEditorSelection result = *this;
    std::ranges::transform(SelectionPositions, result.SelectionPositions.begin(), map);
    for (BubbleTypeBubbleDataPair& bubble : result.BubbleData) {
        // TurnPad reads the old cell from the bubble's data, so it must run before the column and
        // row are overwritten.
        TurnPad(bubble, map);
        const VectorHex cell = map(CellOf(bubble));
        bubble.bubbleData["col"] = cell.Col();
        bubble.bubbleData["row"] = cell.Row();
    }
    return result;
}

LevelEditorSelection LevelEditorSelection::Moved(VectorHex offset) const {
    return Mapped([offset](VectorHex cell) { return cell + offset; });
}

LevelEditorSelection LevelEditorSelection::Rotate(VectorHex::RotateDirection direction) const {
    return Mapped([direction](VectorHex cell) { return cell.RotateAround(VectorHex::Zero, direction, 1); })
        .AlignToTopLeft();
}

// Keeps R and swaps Q with -Q - R: axial (2, 1) becomes (-3, 1), and a second flip gives (2, 1)
// again.
LevelEditorSelection LevelEditorSelection::FlipHorizontally() const {
    return Mapped([](VectorHex cell) { return VectorHex::FromAxialCoordinates(-cell.Q() - cell.R(), cell.R()); })
        .AlignToTopLeft();
}

LevelEditorSelection LevelEditorSelection::FlipVertically() const {
    return Mapped([](VectorHex cell) { return VectorHex::FromAxialCoordinates(cell.Q() + cell.R(), -cell.R()); })
        .AlignToTopLeft();
}

// The two minimums are independent, so the pair may name a cell outside the region: column 2, row
// 0 and column 0, row 1 give {0, 0}.
std::pair<int, int> LevelEditorSelection::TopLeft() const {
    if (SelectionPositions.empty()) {
        return {};
    }
    return {std::ranges::min(SelectionPositions, {}, &VectorHex::Col).Col(),
            std::ranges::min(SelectionPositions, {}, &VectorHex::Row).Row()};
}

LevelEditorSelection LevelEditorSelection::AlignToTopLeft() const {
    const auto [col, row] = TopLeft();
    const LevelEditorSelection moved = Moved(-VectorHex::FromColumnRowCoordinates(col, row));
    // A move by an odd number of rows shifts every other row by a column.
    return moved.TopLeft().first < 0 ? moved.Moved(VectorHex::Right) : moved;
}

} // namespace Vektal
