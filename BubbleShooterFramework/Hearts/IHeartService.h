#pragma once

#include "engine/Core/Event.h"
#include "engine/Util/TimeSpan.h"

#include <optional>

namespace Vektal {

/// What the level flow and the heart counters need of the heart timer. Whoever changes the hearts saves afterwards.
class IHeartService {
public:
    virtual ~IHeartService() = default;

    /// Regular and extra hearts together; -1 while there is no player.
    [[nodiscard]] virtual int HeartsRemaining() const = 0;
    [[nodiscard]] virtual int ExtraHearts() const = 0;
    [[nodiscard]] virtual int MaxHearts() const = 0;
    [[nodiscard]] virtual bool IsUnlimitedHeartsActive() const = 0;
    [[nodiscard]] virtual std::optional<TimeSpan> UnlimitedHeartsTimeLeft() const = 0;
    /// None at the limit; not above zero when a heart is due.
    [[nodiscard]] virtual std::optional<TimeSpan> TimeUntilNextHeart() const = 0;
    [[nodiscard]] virtual TimeSpan TotalHeartRegenTime() const = 0;

    /// True when one was taken, or none was needed.
    virtual bool RemoveHeart() = 0;
    /// False at the limit.
    virtual bool AddHeart() = 0;
    virtual void FillHearts() = 0;

    /// With the new `HeartsRemaining`.
    Event<int> HeartCountChanged;
};

} // namespace Vektal
