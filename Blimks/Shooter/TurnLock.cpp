/*
 * Adds a key to the board's turn locks on construction and takes the same key out on destruction.
 */
#include "Blimks/Shooter/TurnLock.h"

#include "Blimks/Shooter/BlimkBoard.h"
#include "engine/Data/TypeInfo.h"

namespace Vektal {

TurnLock::TurnLock(const IBubble& bubble, std::string_view separator)
    : m_board(dynamic_cast<BlimkBoard*>(bubble.GetBoard())), m_key(KeyOf(bubble, separator)) {
    if (m_board) {
        m_board->TurnLocks().Add(m_key);
    }
}

TurnLock::~TurnLock() {
    if (m_board) {
        m_board->TurnLocks().Remove(m_key);
    }
}

// The node's instance id keeps two bubbles of one type from sharing a key.
std::string TurnLock::KeyOf(const IBubble& bubble, std::string_view separator) {
    return fmt::format("{}{}{}", Detail::QualifiedTypeName(typeid(bubble)), separator,
                       bubble.GetNode()->InstanceId().Value());
}

} // namespace Vektal
