/*
 * Carries out the selection tool's commands on the editor's board, and keeps two settings in the
 * preferences. The drag's two corners span a rectangle, Copy collects the cells inside it into a
 * clipboard moved to the origin, and a paste moves that to the pointer and writes it to the board.
 * Cut and paste take one snapshot after their edits. Changes are announced by property name, so
 * that views can follow.
 */
#include "tools/LevelEditor/Selection/LevelEditorViewModel.h"

#include "BubbleShooterFramework/Board/Board.h"
#include "engine/Storage/Preferences.h"
#include "tools/LevelEditor/BoardEdits.h"

namespace Vektal {

namespace {
constexpr std::string_view NegativeSpaceKey = "EditorNegSpacePaste";
} // namespace

std::optional<Rect> LevelEditorViewModel::SelectionRect() const {
    if (!m_selectionStart || !m_selectionLast) {
        return std::nullopt;
    }
    // The drag may run in any direction, so the corners are sorted per axis: a start of (3, 1) and
    // a last point of (1, 4) give (1, 1) to (3, 4).
    return Rect{glm::min(*m_selectionStart, *m_selectionLast), glm::max(*m_selectionStart, *m_selectionLast)};
}

bool LevelEditorViewModel::IsInsideSelection(Vec2 point) const {
    const std::optional<Rect> rect = SelectionRect();
    return rect && glm::clamp(point, rect->min, rect->max) == point;
}

std::vector<VectorHex> LevelEditorViewModel::Copy() {
    const IBoard& board = m_editor.GetBoard();
    LevelEditorSelection copied;
    for (int row = std::max(board.FirstOccupiedRow(), 0); row <= board.LastOccupiedRow(); ++row) {
        for (int col = 0; col < board.ColCount(); ++col) {
            const auto cell = VectorHex::FromColumnRowCoordinates(col, row);
            if (!IsInsideSelection(board.GetWorldPosition(cell))) {
                continue;
            }
            copied.SelectionPositions.push_back(cell);
            for (IBubble* bubble : board.GetCells(cell)) {
                copied.BubbleData.push_back(BubbleTypeBubbleDataPair::FromBubble(*bubble));
            }
        }
    }
    if (!copied.SelectionPositions.empty()) {
        const auto [col, row] = copied.TopLeft();
        m_clipboard = copied.Moved(VectorHex::FromColumnRowCoordinates(-col, -row));
        OnPropertyChanged(ClipboardName);
    }
    // These are still the board's own cells, not the clipboard's moved ones, since CutSelection
    // erases what it gets back.
    return copied.SelectionPositions;
}

void LevelEditorViewModel::CutSelection() {
    if (!SelectionRect()) {
        return;
    }
    for (const VectorHex cell : Copy()) {
        BoardEdits::EraseCell(m_editor.GetBoard(), cell);
    }
    CallHistory(&IUndo::TakeSnapshot);
}

void LevelEditorViewModel::PasteSelection() {
    if (m_clipboard.SelectionPositions.empty()) {
        return;
    }
    IBoard& board = m_editor.GetBoard();
    const LevelEditorSelection placed = m_clipboard.Moved(board.GetIndexFromWorldPoint(m_currentMouse));
    if (PasteNegativeSpace()) {
        for (const VectorHex cell : placed.SelectionPositions) {
            BoardEdits::EraseCell(board, cell);
        }
    }
    // All targets are emptied before the first bubble is restored. A cell can hold several
    // bubbles, and erasing and restoring in a single loop would wipe the first when the second
    // arrives. With negative space off, this loop is the only one that clears anything.
    for (const BubbleTypeBubbleDataPair& bubble : placed.BubbleData) {
        BoardEdits::EraseCell(board, LevelEditorSelection::CellOf(bubble));
    }
    for (const BubbleTypeBubbleDataPair& bubble : placed.BubbleData) {
        BoardEdits::Restore(m_editor, board, bubble, LevelEditorSelection::CellOf(bubble));
    }
    CallHistory(&IUndo::TakeSnapshot);
    // The clipboard itself is unchanged, but this name makes SelectionBoxView drop its ghost and
    // build a new one.
    OnPropertyChanged(ClipboardName);
}

void LevelEditorViewModel::Transform(LevelEditorSelection (LevelEditorSelection::*transform)() const) {
    if (m_selectionToolActive) {
        m_clipboard = (m_clipboard.*transform)();
        OnPropertyChanged(ClipboardName);
    }
}

void LevelEditorViewModel::CallHistory(void (IUndo::*step)()) const {
    if (auto* history = dynamic_cast<IUndo*>(&m_editor)) {
        (history->*step)();
    }
}

// Counts as on until a value has been stored.
bool LevelEditorViewModel::PasteNegativeSpace() {
    return Preferences::GetInt(NegativeSpaceKey, 1) != 0;
}

void LevelEditorViewModel::SetPasteNegativeSpace(bool isOn) {
    Preferences::SetInt(NegativeSpaceKey, isOn ? 1 : 0);
    OnPropertyChanged(PasteNegativeSpaceName);
}

bool LevelEditorViewModel::RowNumbersActive() {
    return Preferences::GetInt(Board::ShowRowNumberKey, 1) != 0;
}

void LevelEditorViewModel::SetRowNumbersActive(bool isOn) {
    Preferences::SetInt(Board::ShowRowNumberKey, isOn ? 1 : 0);
    OnPropertyChanged(RowNumbersActiveName);
}

} // namespace Vektal
