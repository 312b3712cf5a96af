/*
 * Keeps cells by column, row and layer in flat arrays that all have the same size. Beside them run
 * two counts over all layers, one for each row and one in total, which must change together with
 * the slots. Setting a cell outside the grid makes it grow, while removing a cell never shrinks
 * it. A change of size first removes the cells that would be lost, then lays the rest out in new
 * arrays.
 */
#pragma once

#include "BubbleShooterFramework/Board/IGrid.h"
#include "engine/Core/OrderedMap.h"

namespace Vektal {

/// The storage behind `IGrid`, or behind an interface that extends it: one row-major array for each layer.
/// Every removal goes through the virtual `RemoveCell` and every change of size ends in the virtual `Resize`,
/// so a subclass sees them all.
template <class T, class Interface = IGrid<T>>
class BaseGrid : public Interface {
public:
    static constexpr int DefaultRowCount = 10;
    static constexpr int DefaultColCount = 11;

    using Interface::GetCell;
    using Interface::GetCellsNonAlloc;
    using Interface::RemoveCell;
    using Interface::RemoveCells;
    using Interface::SetCell;

    [[nodiscard]] int RowCount() const override { return m_rowCount; }
    [[nodiscard]] int ColCount() const override { return m_colCount; }
    [[nodiscard]] int GetSize() const override { return m_size; }
    // Looks at the row counts instead of the slots and so covers all layers at once. An empty grid
    // gives -1, here and in LastOccupiedRow.
    [[nodiscard]] int FirstOccupiedRow() const override {
        const auto found = std::ranges::find_if(m_cellsInRow, [](int count) { return count > 0; });
        return found == m_cellsInRow.end() ? -1 : static_cast<int>(found - m_cellsInRow.begin());
    }
    [[nodiscard]] int LastOccupiedRow() const override {
        int row = m_rowCount - 1;
        while (row >= 0 && m_cellsInRow[row] == 0) {
            --row;
        }
        return row;
    }

    void SetCell(int col, int row, T* cell, int layer) override {
        if (col < 0 || row < 0 || cell == nullptr) {
            throw std::out_of_range("A grid holds cells only from column 0 and row 0 on");
        }
        // On the default grid of 11 columns and 10 rows, column 3 in row 12 leads to 11 columns
        // and 13 rows. It must grow before the cell is stored, because the slot's key depends on
        // the column count.
        if (!IsInside(col, row)) {
            this->Resize(std::max(m_colCount, col + 1), std::max(m_rowCount, row + 1));
        }
        // The old cell leaves through the virtual call, so a subclass hears of it before the new
        // one takes the slot.
        if (this->GetCell(col, row, layer) != nullptr) {
            this->RemoveCell(col, row, layer);
        }
        Store(col, row, cell, layer);
    }

    // Null for an unused layer, a position outside the grid, an empty slot or a destroyed cell.
    [[nodiscard]] T* GetCell(int col, int row, int layer) const override {
        const Slots* slots = m_layers.Find(layer);
        return slots != nullptr && IsInside(col, row) ? (*slots)[Key(col, row)].Get() : nullptr;
    }

    int GetAllCellsNonAlloc(std::vector<T*>& cells) const override {
        cells.clear();
        cells.reserve(m_size);
        for (const auto& layer : m_layers) {
            AppendCells(cells, layer.second);
        }
        return static_cast<int>(cells.size());
    }

    int GetCellsNonAlloc(std::vector<T*>& cells, int layer) const override {
        cells.clear();
        if (const Slots* slots = m_layers.Find(layer)) {
            AppendCells(cells, *slots);
        }
        return static_cast<int>(cells.size());
    }

    int GetCellsNonAlloc(std::vector<T*>& cells, int col, int row) const override {
        cells.clear();
        AppendCellsAt(cells, col, row);
        return static_cast<int>(cells.size());
    }

    void RemoveCell(int col, int row, int layer) override {
        Slots* slots = m_layers.Find(layer);
        // Goes by the slot's id, so the slot of a destroyed cell is freed as well, and a second
        // removal can't lower the counts again.
        if (slots != nullptr && IsInside(col, row) && IsTaken((*slots)[Key(col, row)])) {
            (*slots)[Key(col, row)] = nullptr;
            --m_cellsInRow[row];
            --m_size;
        }
    }

    // The position is checked anew in each round, as a listener may also change the size of the
    // grid.
    void RemoveCells(int col, int row) override {
        // By index, because a removal's listeners may add a layer.
        for (std::size_t i = 0; i < m_layers.size() && IsInside(col, row); ++i) {
            const auto& [layer, slots] = m_layers.begin()[i];
            if (IsTaken(slots[Key(col, row)])) {
                this->RemoveCell(col, row, layer);
            }
        }
    }

    void Clear() override {
        for (int col = 0; col < m_colCount; ++col) {
            for (int row = 0; row < m_rowCount; ++row) {
                this->RemoveCells(col, row);
            }
        }
    }

    void Resize(int colCount, int rowCount) override {
        if (colCount == m_colCount && rowCount == m_rowCount) {
            return;
        }
        // Cells outside the new size leave through RemoveCell while the old layout still stands.
        // Rebuild would drop them without a word to a subclass.
        for (int col = m_colCount - 1; col >= colCount; --col) {
            for (int row = 0; row < m_rowCount; ++row) {
                this->RemoveCells(col, row);
            }
        }
        for (int row = m_rowCount - 1; row >= rowCount; --row) {
            ClearRow(row);
        }
        Rebuild(colCount, rowCount, 0, 0);
    }

    void InsertRows(int rowIndex, int count) override {
        RequireRow(rowIndex, count);
        // With `rowIndex` 3 and `count` 2, row 3 becomes row 5 and row 2 stays. An index past the
        // end only adds empty rows there.
        Rebuild(m_colCount, m_rowCount + count, rowIndex, count);
        // The size is already the new one, so the version in this class returns at once. The call
        // is for a subclass that overrides it.
        this->Resize(m_colCount, m_rowCount);
    }

    void RemoveRows(int rowIndex, int count) override {
        RequireRow(rowIndex, count);
        if (m_rowCount < rowIndex + count) {
            throw std::out_of_range(fmt::format("Index of out range. rowIndex: {} noOfRowsToRemove: {} rowCount: {}",
                                                rowIndex, count, m_rowCount));
        }
        // These rows must be empty first, because Rebuild leaves rows before the first moved one
        // where they are. Removing 3 rows from row 2 on clears rows 2 to 4, then row 5 becomes row
        // 2.
        for (int row = rowIndex; row < rowIndex + count; ++row) {
            ClearRow(row);
        }
        Rebuild(m_colCount, m_rowCount - count, rowIndex + count, -count);
        this->Resize(m_colCount, m_rowCount);
    }

protected:
    void AppendCellsAt(std::vector<T*>& cells, int col, int row) const {
        for (const auto& layer : m_layers) {
            if (T* cell = IsInside(col, row) ? layer.second[Key(col, row)].Get() : nullptr) {
                cells.push_back(cell);
            }
        }
    }

    /// Forgets every cell without telling anyone.
    void DropLayers() {
        // The numbers of rows and columns stay as they are.
        m_layers.clear();
        std::ranges::fill(m_cellsInRow, 0);
        m_size = 0;
    }

private:
    using Slots = std::vector<Ref<T>>;

    /// Also true for a cell that was destroyed without being removed.
    static bool IsTaken(const Ref<T>& slot) { return slot.Id() != ObjectId{}; }
    static void RequireRow(int rowIndex, int count) {
        if (rowIndex < 0 || count < 0) {
            throw std::out_of_range("Index of out range.");
        }
    }

    [[nodiscard]] bool IsInside(int col, int row) const {
        return col >= 0 && col < m_colCount && row >= 0 && row < m_rowCount;
    }
    // With 11 columns, column 3 in row 2 has the key 25. Key(0, row) is the number of slots before
    // that row, so Key(0, m_rowCount) is the size of a whole layer.
    [[nodiscard]] int Key(int col, int row) const { return col + row * m_colCount; }

    void AppendCells(std::vector<T*>& cells, const Slots& slots) const {
        // Skips the empty rows at the end. In an empty grid the last occupied row is -1, which
        // makes the span empty.
        for (const Ref<T>& slot : std::span(slots).first(Key(0, LastOccupiedRow() + 1))) {
            if (T* cell = slot) {
                cells.push_back(cell);
            }
        }
    }

    void ClearRow(int row) {
        for (int col = 0; col < m_colCount; ++col) {
            this->RemoveCells(col, row);
        }
    }

    void Store(int col, int row, T* cell, int layer) {
        // The first cell of a layer creates it here, and the resize then gives it all its slots.
        Slots& slots = m_layers[layer];
        slots.resize(Key(0, m_rowCount));
        // A slot whose cell was destroyed is still counted, so filling it again must not count it
        // twice.
        if (!IsTaken(slots[Key(col, row)])) {
            ++m_cellsInRow[row];
            ++m_size;
        }
        slots[Key(col, row)] = cell;
        cell->SetCol(col);
        cell->SetRow(row);
    }

    /// Lays the cells out for a new size, moving those from `firstMovedRow` on by `rowShift`.
    void Rebuild(int colCount, int rowCount, int firstMovedRow, int rowShift) {
        const auto oldLayers = std::exchange(m_layers, {});
        const int oldColCount = std::exchange(m_colCount, std::max(colCount, 0));
        m_rowCount = std::max(rowCount, 0);
        // The counts start again from zero and Store builds them up. Destroyed cells are not
        // carried over and so drop out of them.
        m_cellsInRow.assign(m_rowCount, 0);
        m_size = 0;
        for (const auto& [layer, slots] : oldLayers) {
            m_layers[layer].resize(Key(0, m_rowCount));
            for (int key = 0; key < std::ssize(slots); ++key) {
                // Old keys must be read with the old column count. If that was 0, there are no
                // slots and the division is never reached.
                const int col = key % oldColCount;
                const int oldRow = key / oldColCount;
                const int row = oldRow >= firstMovedRow ? oldRow + rowShift : oldRow;
                if (slots[key] && IsInside(col, row)) {
                    Store(col, row, slots[key], layer);
                }
            }
        }
    }

    int m_rowCount = DefaultRowCount;
    int m_colCount = DefaultColCount;
    int m_size = 0;
    OrderedMap<int, Slots> m_layers;
    // Taken slots in each row, over all layers. Its length must match `m_rowCount`.
    std::vector<int> m_cellsInRow = std::vector<int>(DefaultRowCount);
};

} // namespace Vektal
