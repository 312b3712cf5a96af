/*
 * Keeps a list of board snapshots and an index into it; undo and redo move the index and load the
 * snapshot found there, while a new edit first cuts off whatever lies beyond it.
 */
#include "tools/LevelEditor/BoardTimeLord.h"

namespace Vektal {

namespace {
constexpr int FewestSnapshotsForRedo = 3;
} // namespace

BoardTimeLord::BoardTimeLord(IBoard& board, const IBubbleDatabase& bubbleDatabase)
    : m_board(&board), m_bubbleDatabase(bubbleDatabase) {
    Reset();
}

void BoardTimeLord::TakeSnapshot() {
    // With index 1 in a list of four, the list shrinks to two entries and the new snapshot lands
    // at index 2.
    m_mementoStack.resize(++m_currentIndex);
    m_mementoStack.push_back(m_board->CreateMemento());
}

void BoardTimeLord::Undo() {
    if (m_currentIndex > 0) {
        Show(m_currentIndex - 1);
    }
}

void BoardTimeLord::Redo() {
    if (Count() >= FewestSnapshotsForRedo && m_currentIndex < Count() - 1) {
        Show(m_currentIndex + 1);
    }
}

void BoardTimeLord::Reset() {
    m_mementoStack = {m_board->CreateMemento()};
    m_currentIndex = 0;
}

void BoardTimeLord::Show(int index) {
    m_currentIndex = index;
    m_board->LoadMemento(m_mementoStack[index], m_bubbleDatabase);
}

} // namespace Vektal
