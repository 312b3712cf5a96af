#pragma once

#include "BubbleShooterFramework/Board/VectorHex.h"
#include "engine/Core/Node.h"

namespace Vektal {

/// What a grid holds. The grid writes the column and row when it places or moves the cell.
class IGridCell {
public:
    virtual ~IGridCell() = default;

    [[nodiscard]] int Col() const { return m_col; }
    [[nodiscard]] int Row() const { return m_row; }
    void SetCol(int col) { m_col = col; }
    void SetRow(int row) { m_row = row; }
    [[nodiscard]] VectorHex Position() const { return VectorHex::FromColumnRowCoordinates(m_col, m_row); }
    void SetPosition(VectorHex position) {
        m_col = position.Col();
        m_row = position.Row();
    }
    /// 0 for the cell proper; higher for what lies over it.
    [[nodiscard]] virtual int Layer() const = 0;

private:
    int m_col = -1;
    int m_row = -1;
};

/// A grid with at most one cell for each position and layer. Lists give the layers in the order in which they were
/// first used, and each layer row by row. They are copies, so a loop over one may change the grid.
template <class T>
class IGrid : public Component {
public:
    [[nodiscard]] virtual int RowCount() const = 0;
    [[nodiscard]] virtual int ColCount() const = 0;
    /// Both are -1 for an empty grid.
    [[nodiscard]] virtual int FirstOccupiedRow() const = 0;
    [[nodiscard]] virtual int LastOccupiedRow() const = 0;
    /// The number of cells in all layers.
    [[nodiscard]] virtual int GetSize() const = 0;

    /// Grows the grid if need be, and removes a previous occupant.
    virtual void SetCell(int col, int row, T* cell, int layer) = 0;
    void SetCell(VectorHex position, T* cell, int layer) { SetCell(position.Col(), position.Row(), cell, layer); }

    [[nodiscard]] virtual T* GetCell(int col, int row, int layer) const = 0;
    [[nodiscard]] T* GetCell(VectorHex position, int layer) const {
        return GetCell(position.Col(), position.Row(), layer);
    }

    [[nodiscard]] std::vector<T*> Cells() const {
        std::vector<T*> cells;
        GetAllCellsNonAlloc(cells);
        return cells;
    }
    /// Empty outside the grid.
    [[nodiscard]] std::vector<T*> GetCells(VectorHex position) const {
        std::vector<T*> cells;
        GetCellsNonAlloc(cells, position);
        return cells;
    }
    [[nodiscard]] std::vector<T*> GetCells(int layer) const {
        std::vector<T*> cells;
        GetCellsNonAlloc(cells, layer);
        return cells;
    }

    // These replace the contents of a list that the caller reuses, and return its length.
    virtual int GetAllCellsNonAlloc(std::vector<T*>& cells) const = 0;
    virtual int GetCellsNonAlloc(std::vector<T*>& cells, int layer) const = 0;
    virtual int GetCellsNonAlloc(std::vector<T*>& cells, int col, int row) const = 0;
    int GetCellsNonAlloc(std::vector<T*>& cells, VectorHex position) const {
        return GetCellsNonAlloc(cells, position.Col(), position.Row());
    }

    virtual void RemoveCell(int col, int row, int layer) = 0;
    void RemoveCell(VectorHex position, int layer) { RemoveCell(position.Col(), position.Row(), layer); }
    /// In every layer.
    virtual void RemoveCells(int col, int row) = 0;
    void RemoveCells(VectorHex position) { RemoveCells(position.Col(), position.Row()); }
    virtual void Clear() = 0;

    /// Cells that fall outside are removed.
    virtual void Resize(int colCount, int rowCount) = 0;
    /// Both throw `std::out_of_range` for rows that are not there, and then change nothing.
    virtual void InsertRows(int rowIndex, int count) = 0;
    virtual void RemoveRows(int rowIndex, int count) = 0;
};

} // namespace Vektal
