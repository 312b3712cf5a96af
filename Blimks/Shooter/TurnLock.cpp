#include "Blimks/Shooter/TurnLock.h"

#include "Blimks/Shooter/BlimkBoard.h"
#include "engine/Core/PerRun.h"

namespace Vektal {

namespace {

/// Part of each key, so that two locks of one bubble do not release each other.
PerRun<int> s_locksMade;

} // namespace

TurnLock::TurnLock(const IBubble& bubble)
    : m_board(dynamic_cast<BlimkBoard*>(bubble.GetBoard())),
      m_key(fmt::format("{}-{}", bubble.GetNode()->Name(), ++*s_locksMade)) {
    if (m_board) {
        m_board->TurnLocks().Add(m_key);
    }
}

TurnLock::~TurnLock() {
    if (m_board) {
        m_board->TurnLocks().Remove(m_key);
    }
}

} // namespace Vektal
