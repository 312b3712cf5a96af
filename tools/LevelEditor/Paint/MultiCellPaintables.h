#pragma once

#include "Blimks/Bubbles/BubbleType.h"
#include "Blimks/Bubbles/Moving/LillyPadBubble.h"
#include "tools/LevelEditor/Paint/BasePaintable.h"

namespace Vektal {

/// Adds or removes rows, in pairs so that none shifts sideways. Its preview is a bar across the board.
class RowPaintable : public BasePaintable {
public:
    void OnClick(LevelEditor& editor, VectorHex cell) final;
    void OnHoverStay(LevelEditor& editor, VectorHex cell) final;

protected:
    static constexpr int RowsAtOnce = 2;

    [[nodiscard]] virtual bool CanActAt(const IBoard& board, int row) const = 0;
    virtual void ActAt(IBoard& board, int row) = 0;
    /// In rows, upwards from the middle of the hovered one.
    [[nodiscard]] virtual float PreviewOffset() const = 0;
};

/// Removes the hovered row and the one below.
class MinusTwoBubblesPaintable : public RowPaintable {
protected:
    [[nodiscard]] bool CanActAt(const IBoard& board, int row) const override;
    void ActAt(IBoard& board, int row) override;
    [[nodiscard]] float PreviewOffset() const override { return -0.5f; }
};

/// Inserts two rows above the hovered one.
class PlusTwoBubblesPaintable : public RowPaintable {
protected:
    [[nodiscard]] bool CanActAt(const IBoard& board, int row) const override { return row < board.RowCount(); }
    void ActAt(IBoard& board, int row) override { board.InsertRows(row, RowsAtOnce); }
    [[nodiscard]] float PreviewOffset() const override { return 0.5f; }
};

/// Lays a pad on the cell and one neighbour, if each is empty or holds just a plain bubble.
class LillypadBubblePaintable : public BubblePaintable {
public:
    static void Describe(Fields<LillypadBubblePaintable>& fields);

    void OnClick(LevelEditor& editor, VectorHex cell) override;

private:
    LillyPadOrientation m_orientation = LillyPadOrientation::right;
    int m_lillyPadDummyBubbleType = BubbleType::LillyPadBubbleDummy;
};

/// Places a captive on the cell and its six neighbours. Another that it would overlap goes as a whole.
class NpcBubblePaintable : public BubblePaintable {
public:
    void OnClick(LevelEditor& editor, VectorHex cell) override;
};

} // namespace Vektal
