#pragma once

#include "engine/Util/DateTime.h"

namespace Vektal {

/// What the saved record of any game on this framework holds: how far the player is, and the hearts.
struct PlayerData {
    int highestLevelCompletedIndex = -1;
    int hearts = 0;
    /// Above the limit.
    int extraHearts = 0;
    DateTimeOffset heartReplenishStartTime;
    DateTimeOffset unlimitedHeartsEndTime;

    /// Of the stored layout. A derived record hides it with its own.
    [[nodiscard]] static std::string GetVersion() { return "0.1"; }

    template <class Visit>
    void Members(Visit& visit) {
        visit("highestLevelCompletedIndex", highestLevelCompletedIndex);
        visit("hearts", hearts);
        visit("extraHearts", extraHearts);
        visit("heartReplenishStartTime", heartReplenishStartTime);
        visit("unlimitedHeartsEndTime", unlimitedHeartsEndTime);
    }
};

} // namespace Vektal
