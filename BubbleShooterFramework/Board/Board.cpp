/*
 * Lays bubbles out in staggered rows, where odd rows, counted from 0, sit one radius further right
 * and hold one bubble fewer. It extends the grid's setting, removing and resizing, so that the
 * bubbles' nodes follow each change before an event tells others. The conversions between cells
 * and points, the search for a free cell and the row markers share one geometry, built on the cell
 * radius. Loading a memento empties the board and sets each bubble again through SetCell.
 */
#include "BubbleShooterFramework/Board/Board.h"

#include "BubbleShooterFramework/Board/BoardOnScreenDetector.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"

namespace Vektal {

namespace {

/// Distances that differ by less are a tie, which the first neighbour wins.
constexpr float TieTolerance = 1e-5f;

// Holds for negative rows too, which a point above the grid leads to.
bool IsOdd(int row) {
    return (row & 1) != 0;
}

} // namespace

void Board::Describe(Fields<Board>& fields) {
    fields.Add("m_cellRadius", &Board::m_cellRadius);
    fields.Add("m_bubbleContainer", &Board::m_bubbleContainer);
    fields.Add("m_ceiling", &Board::m_ceiling);
    fields.Add("m_maxRowsOnScreen", &Board::m_maxRowsOnScreen);
    fields.Add("m_topOfScreenOffset", &Board::m_topOfScreenOffset);
    fields.Add("m_offSetYBoss", &Board::m_offSetYBoss);
    fields.Add("m_rowMarkerPrefab", &Board::m_rowMarkerPrefab);
}

void Board::Init() {
    m_bubbleContainer = BubbleContainer();
}

void Board::SetCell(int col, int row, IBubble* bubble, int layer) {
    // A position outside is ignored without an error. Rows have no upper limit here, so the board
    // can grow by rows in this way, but not by columns.
    if (!IsValidGridPosition(VectorHex::FromColumnRowCoordinates(col, row))) {
        return;
    }
    // This may call Resize and RemoveCell below, so their events come before BubbleAddedEvent. It
    // throws for a null bubble, before the lines below would use it.
    BaseGrid::SetCell(col, row, bubble, layer);
    Place(*bubble);
    bubble->GetNode()->SetLocalRotation(0);
    bubble->GetNode()->SetLayer(ObjectLayer::Board);
    bubble->SetIsOnBoard(true);
    BubbleAddedEvent.Invoke(bubble);
}

void Board::RemoveCell(int col, int row, int layer) {
    // Must be fetched before the slot is emptied. For an empty slot or a destroyed bubble it is
    // null, and no event follows.
    IBubble* bubble = GetCell(col, row, layer);
    BaseGrid::RemoveCell(col, row, layer);
    if (bubble != nullptr) {
        bubble->GetNode()->SetParent(nullptr);
        bubble->SetIsOnBoard(false);
        BubbleRemovedEvent.Invoke(bubble);
    }
}

void Board::Resize(int colCount, int rowCount) {
    BaseGrid::Resize(colCount, rowCount);
    // Needed even when the size has not changed: the grid calls this after inserting or removing
    // rows, when the bubbles' nodes are still at their old places.
    RepositionBubbles();
    BoardSizeChanged.Invoke(colCount, rowCount);
}

void Board::Place(IBubble& bubble) const {
    if (bubble.GetNode()->Parent() != BubbleContainer()) {
        bubble.GetNode()->SetParent(BubbleContainer());
    }
    // Set after the parent, since the position is relative to it.
    bubble.GetNode()->SetLocalPosition(GetLocalPosition(bubble.Position()));
}

void Board::RepositionBubbles() {
    for (IBubble* bubble : Cells()) {
        Place(*bubble);
    }
}

void Board::ClearAndDestroyBubbles() {
    // Copied first, because after Clear the grid no longer knows the bubbles. Listeners to their
    // removal still see them undestroyed.
    const std::vector<IBubble*> bubbles = Cells();
    Clear();
    for (const IBubble* bubble : bubbles) {
        Destroy(bubble->GetNode());
    }
}

float Board::VerticalDistanceBetweenBubbles() const {
    // The height of the triangle formed by three touching bubbles. With a radius of 0.5, rows are
    // about 0.866 apart.
    return std::numbers::sqrt3_v<float> * m_cellRadius;
}

float Board::MaxY() const {
    return BoardOnScreenDetector::ScreenRect().max.y + m_topOfScreenOffset;
}

float Board::MinY() const {
    return MaxY() - VerticalDistanceBetweenBubbles() * static_cast<float>(m_maxRowsOnScreen);
}

float Board::GetScrollAmount(int maxRowsOnScreen, bool useLastOccupiedRow) const {
    const int first = FirstOccupiedRow();
    const int last = useLastOccupiedRow ? LastOccupiedRow() : RowCount() - 1;
    // Counts the empty rows at the top, plus the rows that don't fit on the screen. With rows 0 to
    // 14 and room for 10, that is 5, so row 5 comes to the top; with rows 2 to 7, all fit and it
    // is 2.
    const int rowsAboveScreen = first + std::max(last - first + 1 - maxRowsOnScreen, 0);
    return MaxY() - m_offSetYBoss - BubbleContainer()->Position().y +
           VerticalDistanceBetweenBubbles() * static_cast<float>(rowsAboveScreen);
}

bool Board::IsValidGridPosition(VectorHex position) const {
    // With 11 columns, even rows take columns 0 to 10 and odd rows 0 to 9.
    return position.Col() >= 0 && position.Row() >= 0 && position.Col() < ColCount() - (IsOdd(position.Row()) ? 1 : 0);
}

Vec2 Board::GetLocalPositionNoOffset(VectorHex position) const {
    return {m_cellRadius + 2 * m_cellRadius * static_cast<float>(position.Col()),
            -m_cellRadius - VerticalDistanceBetweenBubbles() * static_cast<float>(position.Row())};
}

Vec2 Board::GetLocalPosition(VectorHex position) const {
    // With a radius of 0.5, column 2 in row 1 lies at x = 0.5 + 2 + 0.5 = 3 and y = -0.5 - 0.866 =
    // -1.366.
    return GetLocalPositionNoOffset(position) + Vec2(IsOdd(position.Row()) ? m_cellRadius : 0, 0);
}

Vec2 Board::GetWorldPosition(VectorHex position) const {
    return BubbleContainer()->LocalToWorld(GetLocalPosition(position));
}

VectorHex Board::GetIndexFromLocalPoint(Vec2 point) const {
    // The row must come first, as it decides the shift in x. With a radius of 0.5, the point (3,
    // -1.366) gives row floor(1.577) = 1 and column floor(2.5) = 2. Rounding down, not towards
    // zero, keeps points just outside the grid from landing in row 0 or column 0.
    const int row = static_cast<int>(std::floor(-point.y / VerticalDistanceBetweenBubbles()));
    const float x = point.x - (IsOdd(row) ? m_cellRadius : 0);
    return VectorHex::FromColumnRowCoordinates(static_cast<int>(std::floor(x / (2 * m_cellRadius))), row);
}

VectorHex Board::GetIndexFromWorldPoint(Vec2 point) const {
    return GetIndexFromLocalPoint(point - BubbleContainer()->Position());
}

std::optional<VectorHex> Board::GetNearestAvailableIndexFromWorldPoint(Vec2 point,
                                                                       std::span<const int> ignoredBubbleTypes) const {
    return GetNearestAvailableIndexFromLocalPoint(point - BubbleContainer()->Position(), ignoredBubbleTypes);
}

std::optional<VectorHex> Board::GetNearestAvailableIndexFromLocalPoint(Vec2 point,
                                                                       std::span<const int> ignoredBubbleTypes) const {
    const VectorHex under = GetIndexFromLocalPoint(point);
    // An empty cell right under the point wins at once. The ignored types count only for the
    // neighbours, so a bubble of such a type here still sends the search on to them.
    if (IsValidGridPosition(under) && GetCell(under, 0) == nullptr) {
        return under;
    }
    const int firstRow = FirstOccupiedRow();
    std::optional<VectorHex> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const VectorHex cell : under.GetNeighbors()) {
        const IBubble* occupant = GetCell(cell, 0);
        const bool isFree =
            occupant == nullptr || std::ranges::count(ignoredBubbleTypes, occupant->GetBubbleType()) > 0;
        const float distance = glm::distance(GetLocalPosition(cell), point);
        // Neighbours above the first occupied row are left out; on an empty board that row is -1
        // and excludes none. If no neighbour passes, the result is empty.
        if (isFree && cell.Row() >= firstRow && IsValidGridPosition(cell) &&
            distance + TieTolerance < nearestDistance) {
            nearest = cell;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<IBubble*> Board::GetNeighborBubbles(VectorHex position) const {
    std::vector<IBubble*> bubbles;
    bubbles.reserve(VectorHex::NeighborCount);
    for (const VectorHex cell : position.GetNeighbors()) {
        // Adds the bubbles of all layers, and nothing for a neighbour outside the grid.
        AppendCellsAt(bubbles, cell.Col(), cell.Row());
    }
    return bubbles;
}

BubbleColorMask Board::GetBubbleColorsOnBoard(bool useDragonfly) const {
    BubbleColorMask colors = BubbleColorMask::colorless;
    for (const IBubble* bubble : Cells()) {
        // A bubble that matches everything is left out, as it would add every colour to the
        // result.
        if (!bubble->IsLeaving() && !IsEverything(bubble->GetBubbleColorMask()) &&
            (useDragonfly || bubble->CountsForBoardColors())) {
            colors |= bubble->GetBubbleColorMask();
        }
    }
    return colors;
}

BoardMemento Board::CreateMemento() const {
    BoardMemento memento{.ColorRandomizers = m_currentColorRandomizers};
    for (int col = 0; col < ColCount(); ++col) {
        for (int row = 0; row < RowCount(); ++row) {
            for (IBubble* bubble : GetCells(VectorHex::FromColumnRowCoordinates(col, row))) {
                memento.Bubbles.push_back(BubbleTypeBubbleDataPair::FromBubble(*bubble));
            }
        }
    }
    return memento;
}

void Board::LoadMemento(const BoardMemento& memento, const IBubbleDatabase& bubbleDatabase) {
    ClearAndDestroyBubbles();
    // One row is enough to begin with, since SetCell adds rows as the bubbles need them. The
    // column count stays as it was.
    Resize(ColCount(), 1);
    // Must be set before the loop, which binds the bubbles to these randomizers.
    m_currentColorRandomizers = memento.ColorRandomizers;
    for (const auto& [savedType, bag] : memento.Bubbles) {
        const int type = bubbleDatabase.GetBubblePrefab(savedType) ? savedType : UnsupportedBubbleType;
        auto* bubble = Instantiate<IBubble>(bubbleDatabase.GetBubblePrefab(type), BubbleContainer());
        bubble->SetBoard(this);
        bubble->SetBubbleType(type);
        bubble->Load(bag);
        if (auto* randomizable = bubble->AsHandler<IRandomizable>()) {
            randomizable->BindRandomizers(m_currentColorRandomizers);
            randomizable->Normalize();
        }
        // The position and layer are read only now, after Load has given the bubble its saved
        // data.
        SetCell(bubble->Position(), bubble, bubble->Layer());
        // SetCell ignores a position outside the grid, such as column 10 in row 1 of 11 columns.
        // Such a bubble belongs to no cell and has to go.
        if (!bubble->IsOnBoard()) {
            DestroyImmediate(bubble->GetNode());
        }
    }
}

void Board::SpawnRowNumbers() {
    if (Preferences::GetInt(ShowRowNumberKey, 1) == 0) {
        return;
    }
    const int lastRow = LastOccupiedRow();
    for (int row = 0; row <= lastRow; ++row) {
        Node* marker = Instantiate(m_rowMarkerPrefab, BubbleContainer());
        // Column -1 puts the marker one radius left of the grid's edge. Without the shift of odd
        // rows, the markers stand in a straight line.
        marker->SetLocalPosition(GetLocalPositionNoOffset(VectorHex::FromColumnRowCoordinates(-1, row)));
        // Counts from the bottom: if the last occupied row is 9, row 0 shows 10 and row 9 shows 1.
        marker->GetComponentInChildren<Text>()->SetText(std::to_string(lastRow - row + 1));
        m_spawnedRowMarkers.emplace_back(marker);
    }
}

void Board::ClearRowNumbers() {
    // The list is emptied in the same step, so a second call finds nothing to destroy.
    for (const Ref<Node>& marker : std::exchange(m_spawnedRowMarkers, {})) {
        Destroy(marker);
    }
}

} // namespace Vektal
