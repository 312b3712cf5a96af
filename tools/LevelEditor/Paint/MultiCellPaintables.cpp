/*
 * Lets one click change several cells of the board. The row tools share one flow: the click and
 * the hover preview both ask CanActAt, so the bar shows just where a click would act. The pad and
 * captive tools work out the cells they cover from the clicked one. The pad gives up unless both
 * of its cells are free, whereas the captive first clears any other that it would overlap.
 */
#include "tools/LevelEditor/Paint/MultiCellPaintables.h"

#include "Blimks/Bubbles/Rescue/NpcBubble.h"
#include "engine/Data/Fields.h"
#include "tools/LevelEditor/LevelEditor.h"

namespace Vektal {

void RowPaintable::OnClick(LevelEditor& editor, VectorHex cell) {
    if (CanActAt(editor.GetBoard(), cell.Row())) {
        ActAt(editor.GetBoard(), cell.Row());
    }
}

void RowPaintable::OnHoverStay(LevelEditor& editor, VectorHex cell) {
    const IBoard& board = editor.GetBoard();
    // A cell is two radii wide, so radius times columns is half a row's width: 11 columns of
    // radius 0.5 give 5.5. An offset of -0.5 rows puts the bar between the hovered row and the one
    // below.
    if (Node* preview = Preview()) {
        preview->SetActive(CanActAt(board, cell.Row()));
        preview->SetPosition(
            board.BubbleContainer()->Position() +
            Vec2(board.CellRadius() * static_cast<float>(board.ColCount()),
                 board.GetLocalPosition(cell).y + PreviewOffset() * board.VerticalDistanceBetweenBubbles()));
    }
}

// Both rows must exist, and some row must be left over. With 10 rows, row 8 is the last one
// accepted, as it takes 8 and 9; a board of just 2 rows is refused.
bool MinusTwoBubblesPaintable::CanActAt(const IBoard& board, int row) const {
    return row >= 0 && row <= board.RowCount() - RowsAtOnce && board.RowCount() > RowsAtOnce;
}

void MinusTwoBubblesPaintable::ActAt(IBoard& board, int row) {
    // Subscribed for this one call, so that the nodes of the removed bubbles go too, while later
    // removals are left to their own callers.
    const Subscription removals =
        board.BubbleRemovedEvent.Add(this, [](IBubble* bubble) { Destroy(bubble->GetNode()); });
    board.RemoveRows(row, RowsAtOnce);
    board.BubbleRemovedEvent.Remove(removals);
}

void LillypadBubblePaintable::Describe(Fields<LillypadBubblePaintable>& fields) {
    fields.Base<BubblePaintable>();
    fields.Add("m_orientation", &LillypadBubblePaintable::m_orientation);
    fields.Add("m_lillyPadDummyBubbleType", &LillypadBubblePaintable::m_lillyPadDummyBubbleType);
}

void LillypadBubblePaintable::OnClick(LevelEditor& editor, VectorHex cell) {
    IBoard& board = editor.GetBoard();
    // An empty cell passes, since all_of is true for an empty range. The position is checked
    // first, so cells off the board are not looked up.
    const auto isFree = [&board](VectorHex covered) {
        return board.IsValidGridPosition(covered) &&
               std::ranges::all_of(board.GetCells(covered),
                                   [](const IBubble* bubble) { return bubble->GetBubbleType() == NormalBubbleType; });
    };
    // Both cells are tested before either is changed, so a blocked neighbour cannot leave half a
    // pad behind.
    if (!std::ranges::all_of(LillyPadPart::GetOccupiedPositions(cell, m_orientation), isFree)) {
        return;
    }
    const auto place = [&](int type, VectorHex at, LillyPadOrientation orientation) {
        if (auto* part = GetBubble<LillyPadPart>(editor, type)) {
            part->SetOrientation(orientation);
            board.SetCell(at, part, part->Layer());
        }
    };
    place(GetBubbleType(), cell, m_orientation);
    // The second half gets the opposite orientation, so that each half points at the other.
    place(m_lillyPadDummyBubbleType, LillyPadPart::GetConnectedPosition(cell, m_orientation),
          LillyPadPart::GetReversedOrientation(m_orientation));
}

void NpcBubblePaintable::OnClick(LevelEditor& editor, VectorHex cell) {
    IBoard& board = editor.GetBoard();
    // Two captives of radius 1 share a cell when their centres are at most 2 apart, so this range
    // finds each centre that matters.
    for (const VectorHex near : cell.GetInRange(2)) {
        const auto* other = dynamic_cast<const NpcBubble*>(board.GetCell(near, 0));
        if (other != nullptr && other->IsCenter()) {
            Log::Info("Found NpcBubble center.");
            for (const VectorHex part : near.GetInRange(1)) {
                RemoveBubbles(board, part);
            }
        }
    }
    Log::Info("NpcBubblePaintable is running on Click.");
    for (const VectorHex at : cell.GetInRange(1)) {
        // Cells off the board are skipped, so near an edge just the part that fits is placed.
        if (auto* part = board.IsValidGridPosition(at) ? GetBubble<NpcBubble>(editor) : nullptr) {
            part->SetIsCenter(at == cell);
            if (at == cell) {
                Log::Info("Setting {} at position {}", part->ClassName(), at.ToString());
            }
            // Loading is what gives the centre its picture.
            part->Load(part->GetSaveData());
            SetCell(board, at, *part);
        }
    }
}

} // namespace Vektal
