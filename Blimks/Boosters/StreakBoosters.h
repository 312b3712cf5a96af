#pragma once

#include "model/Rewards/BoosterType.h"

#include <optional>
#include <vector>

namespace Vektal {

/// What a level and its popups read of the streak event that applies to the player: the boosters that its steps give,
/// and the levels on which they rest. The events answer, and tell it here.
class StreakBoosters {
public:
    /// The boosters of the first, second and third step of the active event; none without one, or before the events
    /// have told.
    [[nodiscard]] static std::optional<std::vector<BoosterType>> OfActiveEvent() {
        return s_ofActiveEvent != nullptr ? s_ofActiveEvent() : std::nullopt;
    }
    static void TellWhatTheActiveEventGives(std::optional<std::vector<BoosterType>> (*ofActiveEvent)()) {
        s_ofActiveEvent = ofActiveEvent;
    }

    /// On a level that teaches a super or a booster the streak gives nothing. From 0.
    [[nodiscard]] static bool RestOnLevel(int levelIndex);

private:
    static inline std::optional<std::vector<BoosterType>> (*s_ofActiveEvent)() = nullptr;
};

} // namespace Vektal
