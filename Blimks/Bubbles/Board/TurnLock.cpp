#include "Blimks/Bubbles/Board/TurnLock.h"

#include "Blimks/Bubbles/Board/BlimkBoard.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/TypeInfo.h"

#include <map>

namespace Vektal {

namespace {

/// How many locks hold each key. A bubble's locks share its key, and the board's set keeps it once, so it goes only
/// with the last of them: two locks of one bubble do not release each other.
PerRun<std::map<std::string, int, std::less<>>> s_holds;

} // namespace

TurnLock::TurnLock(const IBubble& bubble, std::string_view separator)
    : m_board(dynamic_cast<BlimkBoard*>(bubble.GetBoard())), m_key(KeyOf(bubble, separator)) {
    if (m_board) {
        m_board->TurnLocks().Add(m_key);
        ++(*s_holds)[m_key];
    }
}

TurnLock::~TurnLock() {
    if (!m_board) {
        return;
    }
    const auto held = s_holds->find(m_key);
    if (held != s_holds->end() && held->second > 1) {
        --held->second;
        return;
    }
    if (held != s_holds->end()) {
        s_holds->erase(held);
    }
    m_board->TurnLocks().Remove(m_key);
}

std::string TurnLock::KeyOf(const IBubble& bubble, std::string_view separator) {
    return fmt::format("{}{}{}", Detail::QualifiedTypeName(typeid(bubble)), separator,
                       bubble.GetNode()->InstanceId().Value());
}

} // namespace Vektal
