#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class BlimkBoard;
class IBubble;

/// Keeps the turn from going on for as long as it lives. As a local of a bubble's routine it lets go when the bubble is
/// pooled half way; as a `std::optional` member, reset it in `OnDespawn`. On a plain `Board` it does nothing.
class [[nodiscard]] TurnLock {
public:
    explicit TurnLock(const IBubble& bubble);
    TurnLock(const TurnLock&) = delete;
    TurnLock& operator=(const TurnLock&) = delete;
    ~TurnLock();

private:
    Ref<BlimkBoard> m_board;
    std::string m_key;
};

} // namespace Vektal
