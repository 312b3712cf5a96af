#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"
#include "engine/Core/Routine.h"
#include "engine/Data/Prefab.h"

namespace Vektal {

/// Marks that lie on the board and scroll with it. They are laid out anew when its size or its occupied rows change.
class BoardOverlay : public Component {
public:
    static void Describe(Fields<BoardOverlay>& fields);

    /// Follows the board and draws at once.
    virtual void Init(IBoard& board);
    void LateUpdate() override;

    [[nodiscard]] bool IsVisible() const { return m_isVisible; }
    void SetVisible(bool isVisible);
    void Redraw();

protected:
    virtual void Draw(const IBoard& board) = 0;
    /// Follows the board, drawing nothing until it changes or is drawn again.
    void Follow(IBoard& board);
    /// At a place in the board's own space.
    void AddMark(Prefab prefab, Vec2 position) const;

private:
    /// The row count, and the first and last occupied row.
    [[nodiscard]] std::array<int, 3> BoardShape() const;

    bool m_isVisible = true;
    Ref<IBoard> m_board;
    std::array<int, 3> m_drawnShape{};
};

/// A ring in every cell.
class BoardGridDrawer : public BoardOverlay {
public:
    static void Describe(Fields<BoardGridDrawer>& fields);

protected:
    void Draw(const IBoard& board) override;

private:
    Prefab m_evenRowPrefab;
    Prefab m_oddRowPrefab;
};

/// The lines between the segments of a boss level.
class SegmentSeparator : public BoardOverlay {
public:
    static void Describe(Fields<SegmentSeparator>& fields);

    /// Follows the board, and shows the lines (or keeps them hidden) five frames later, unless the board changes
    /// first.
    void Init(IBoard& board) override;
    void SetSegmentSize(int rows);
    /// The rows that have a line under them, shown or not.
    [[nodiscard]] std::vector<int> LineRows(const IBoard& board) const;

protected:
    void Draw(const IBoard& board) override;

private:
    Routine ShowLater();

    Prefab m_linePrefab;
    int m_segmentSize = 10;
};

} // namespace Vektal
