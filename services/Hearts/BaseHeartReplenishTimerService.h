#pragma once

#include "BubbleShooterFramework/Hearts/IHeartService.h"
#include "engine/Core/Component.h"
#include "engine/Util/DateTime.h"

namespace Vektal {

class IHeart;

/// Turns time into hearts, and takes and gives them, in a heart record that a derived class supplies. It keeps nothing
/// itself, so any number of them can work on one record. Without a record nothing changes. It lives with its scene.
class BaseHeartReplenishTimerService : public Component, public IHeartService {
public:
    static constexpr int MaxExtraHearts = 10;

    void Update() override { UpdateTimer(); }

    [[nodiscard]] int HeartsRemaining() const override;
    [[nodiscard]] int ExtraHearts() const override;
    [[nodiscard]] int MaxHearts() const override;
    [[nodiscard]] bool IsUnlimitedHeartsActive() const override { return UnlimitedHeartsTimeLeft().has_value(); }
    [[nodiscard]] std::optional<TimeSpan> UnlimitedHeartsTimeLeft() const override;
    [[nodiscard]] std::optional<TimeSpan> TimeUntilNextHeart() const override;
    [[nodiscard]] TimeSpan TotalHeartRegenTime() const override;
    [[nodiscard]] bool HasHearts() const { return HeartsRemaining() >= 1 || IsUnlimitedHeartsActive(); }

    bool RemoveHeart() override;
    bool AddHeart() override;
    void FillHearts() override;
    /// Regular hearts up to the limit, extra ones beyond it.
    bool AddExtraHeart(int count);

    /// Fills the hearts, and starts the unlimited period or makes it longer.
    void AddUnlimitedHearts(TimeSpan duration);
    void GrantUnlimitedHeartsBooster(TimeSpan duration) { AddUnlimitedHearts(duration); }
    /// Grants what is still to come of an event's period. A start that is not UTC is local time.
    void SetUnlimitedHeartsEvent(DateTime eventStartTime, TimeSpan eventDuration);

    /// Gives the hearts that are due, and saves if there were any.
    void UpdateTimer();
    void DispatchHeartCountChanged() const { HeartCountChanged.Invoke(HeartsRemaining()); }

protected:
    /// Null while there is no player.
    [[nodiscard]] virtual IHeart* HeartData() const = 0;
    virtual void SaveHeartData() = 0;
    /// Whether a heart can be had for nothing just now.
    [[nodiscard]] virtual bool AreHeartsFree() const = 0;
};

} // namespace Vektal
