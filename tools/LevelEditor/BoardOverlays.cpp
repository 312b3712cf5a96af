/*
 * Draws marks over a board as child nodes of an overlay and keeps them in step with it. The base
 * class remembers the board's shape as last drawn, compares it in LateUpdate and redraws when it
 * differs; subclasses supply only Draw. Marks are placed in the board's own space, so moving the
 * overlay's node along with the bubble container scrolls them all.
 */
#include "tools/LevelEditor/BoardOverlays.h"

#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {
/// From the middle of a row's first cell.
constexpr Vec2 LineOffset{5.18f, -0.45f};
} // namespace

void BoardOverlay::Describe(Fields<BoardOverlay>& fields) {
    fields.Add("m_isVisible", &BoardOverlay::m_isVisible);
}

void BoardOverlay::Init(IBoard& board) {
    Follow(board);
    Redraw();
}

void BoardOverlay::Follow(IBoard& board) {
    m_board = &board;
    // Recording the present shape keeps LateUpdate from seeing a change and drawing at once.
    m_drawnShape = BoardShape();
}

void BoardOverlay::LateUpdate() {
    if (!m_board) {
        return;
    }
    if (BoardShape() != m_drawnShape) {
        Redraw();
    }
    GetNode()->SetPosition(m_board->BubbleContainer()->Position());
}

std::array<int, 3> BoardOverlay::BoardShape() const {
    return {m_board->RowCount(), m_board->FirstOccupiedRow(), m_board->LastOccupiedRow()};
}

void BoardOverlay::SetVisible(bool isVisible) {
    m_isVisible = isVisible;
    Redraw();
}

// Needs a followed board even when hidden, because the shape is read either way. The old marks go
// first, which is also how hiding clears them.
void BoardOverlay::Redraw() {
    for (Node* mark : GetNode()->Children()) {
        DestroyImmediate(mark);
    }
    m_drawnShape = BoardShape();
    if (m_isVisible) {
        Draw(*m_board);
    }
}

void BoardOverlay::AddMark(Prefab prefab, Vec2 position) const {
    Instantiate(prefab, GetNode())->SetLocalPosition(position);
}

void BoardGridDrawer::Describe(Fields<BoardGridDrawer>& fields) {
    fields.Base<BoardOverlay>();
    fields.Add("circle1Prefab", &BoardGridDrawer::m_evenRowPrefab);
    fields.Add("circle2Prefab", &BoardGridDrawer::m_oddRowPrefab);
}

void BoardGridDrawer::Draw(const IBoard& board) {
    for (int row = 0; row < board.RowCount(); ++row) {
        for (int col = 0; col < board.ColCount(); ++col) {
            if (const auto cell = VectorHex::FromColumnRowCoordinates(col, row); board.IsValidGridPosition(cell)) {
                AddMark(row % 2 == 0 ? m_evenRowPrefab : m_oddRowPrefab, board.GetLocalPosition(cell));
            }
        }
    }
}

void SegmentSeparator::Describe(Fields<SegmentSeparator>& fields) {
    fields.Base<BoardOverlay>();
    fields.Add("m_linePrefab", &SegmentSeparator::m_linePrefab);
    fields.Add("m_segmentSize", &SegmentSeparator::m_segmentSize);
}

void SegmentSeparator::Init(IBoard& board) {
    Follow(board);
    StartRoutine(ShowLater());
}

Routine SegmentSeparator::ShowLater() {
    for (int frame = 0; frame < 5; ++frame) {
        co_await EndOfFrame();
    }
    // Sets the flag to what it already is, just for the redraw; a SetVisible call made during the
    // wait is thus respected.
    SetVisible(IsVisible());
}

void SegmentSeparator::SetSegmentSize(int rows) {
    m_segmentSize = rows;
    Redraw();
}

std::vector<int> SegmentSeparator::LineRows(const IBoard& board) const {
    std::vector<int> rows;
    const int first = board.FirstOccupiedRow();
    const int last = board.LastOccupiedRow();
    // Starts one row above the first occupied one: with rows 0 to 25 occupied and a segment size
    // of 10 the lines are at -1, 9 and 19. A single occupied row gets none, and the step of at
    // least 1 keeps a size of 0 from looping forever.
    for (int row = first - 1; first < last && row < last; row += std::max(m_segmentSize, 1)) {
        rows.push_back(row);
    }
    return rows;
}

void SegmentSeparator::Draw(const IBoard& board) {
    for (const int row : LineRows(board)) {
        AddMark(m_linePrefab, board.GetLocalPosition(VectorHex::FromColumnRowCoordinates(0, row)) + LineOffset);
    }
}

} // namespace Vektal
