#pragma once

#include "engine/Core/Node.h"

#include <string_view>

namespace Vektal {

class BlimkBoard;
class IBubble;

/// Keeps the turn from going on for as long as it lives. As a local of a bubble's routine it lets go when the bubble is
/// pooled half way; as a `std::optional` member, reset it in `OnDespawn`. On a plain `Board` it does nothing.
/// A bubble's locks all hold its one key, which the turn waits on until the last of them has gone.
class [[nodiscard]] TurnLock {
public:
    /// `separator` stands between the class's name and the id in the key.
    explicit TurnLock(const IBubble& bubble, std::string_view separator = "-");
    TurnLock(const TurnLock&) = delete;
    TurnLock& operator=(const TurnLock&) = delete;
    ~TurnLock();

    /// The bubble's class with its namespaces, `separator` and the instance id of its node, as
    /// "Vektal::FreeFloatingBubble-4294967300": the same for as long as the node lives, also from the pool again.
    [[nodiscard]] static std::string KeyOf(const IBubble& bubble, std::string_view separator = "-");

private:
    Ref<BlimkBoard> m_board;
    std::string m_key;
};

} // namespace Vektal
