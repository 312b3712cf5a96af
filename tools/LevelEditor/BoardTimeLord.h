#pragma once

#include "tools/LevelEditor/ILevelEditor.h"

namespace Vektal {

/// The undo history: a snapshot of the whole board after each edit. It lives as long as its editor.
class BoardTimeLord final : public IUndo {
public:
    BoardTimeLord(IBoard& board, const IBubbleDatabase& bubbleDatabase);

    /// Drops whatever could have been redone.
    void TakeSnapshot() override;
    void Undo() override;
    /// Only once the history holds two edits.
    void Redo() override;
    /// Leaves the board as it is now as the only entry.
    void Reset();

    [[nodiscard]] int Count() const { return static_cast<int>(m_mementoStack.size()); }
    [[nodiscard]] int CurrentIndex() const { return m_currentIndex; }

private:
    void Show(int index);

    Ref<IBoard> m_board;
    const IBubbleDatabase& m_bubbleDatabase;
    std::vector<BoardMemento> m_mementoStack;
    int m_currentIndex = 0;
};

} // namespace Vektal
