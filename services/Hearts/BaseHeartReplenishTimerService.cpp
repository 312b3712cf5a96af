/*
 * Reads and changes the heart record that `HeartData` supplies, fetching it anew in each call. The
 * refill clock is the start time in that record: `RemoveHeart` sets it when a regular heart is
 * taken at the limit, and `UpdateTimer` moves it on as hearts are paid out. The limit and the
 * period are read from the game constants each time, so new values count at once. Of these methods
 * only `UpdateTimer` calls `SaveHeartData`.
 */
#include "services/Hearts/BaseHeartReplenishTimerService.h"

#include "BubbleShooterFramework/Hearts/IHeart.h"
#include "engine/Util/Clock.h"
#include "services/Constants/GameConstants.h"
#include "services/Hearts/HeartRefill.h"

namespace Vektal {
namespace {

// Below zero, so it can be told from a player with no hearts left.
constexpr int NoRecord = -1;

DateTimeOffset Now() {
    return DateTimeOffset(Clock::UtcNow());
}

} // namespace

int BaseHeartReplenishTimerService::HeartsRemaining() const {
    const IHeart* record = HeartData();
    return record != nullptr ? record->Hearts() + record->ExtraHearts() : NoRecord;
}

int BaseHeartReplenishTimerService::ExtraHearts() const {
    const IHeart* record = HeartData();
    return record != nullptr ? record->ExtraHearts() : 0;
}

int BaseHeartReplenishTimerService::MaxHearts() const {
    return GameConstants::GetInt(ConstantKeys::MaxHeartLimit);
}

TimeSpan BaseHeartReplenishTimerService::TotalHeartRegenTime() const {
    return TimeSpan::FromMinutes(GameConstants::GetInt(ConstantKeys::HeartRegenTime));
}

std::optional<TimeSpan> BaseHeartReplenishTimerService::UnlimitedHeartsTimeLeft() const {
    const IHeart* record = HeartData();
    const TimeSpan left = record != nullptr ? record->GetUnlimitedHeartsEndTime() - Now() : TimeSpan::Zero();
    // An end time that has passed counts as no period at all, so a caller gets either a positive
    // span or none.
    return left > TimeSpan::Zero() ? std::optional(left) : std::nullopt;
}

std::optional<TimeSpan> BaseHeartReplenishTimerService::TimeUntilNextHeart() const {
    const IHeart* record = HeartData();
    // Extra hearts count towards the limit: with a limit of 5, 3 regular and 2 extra hearts leave
    // nothing to wait for.
    if (record == nullptr || HeartsRemaining() >= MaxHearts()) {
        return std::nullopt;
    }
    // This can be zero or negative until `UpdateTimer` has paid the heart that is due.
    return record->GetHeartReplenishStartTime() + TotalHeartRegenTime() - Now();
}

bool BaseHeartReplenishTimerService::RemoveHeart() {
    if (AreHeartsFree()) {
        return true;
    }
    IHeart* record = HeartData();
    if (record == nullptr) {
        return false;
    }
    Log::Info("Removing a heart.");
    // Extra hearts go first, and spending one does not touch the refill clock.
    if (record->ExtraHearts() > 0) {
        record->SetExtraHearts(record->ExtraHearts() - 1);
        return true;
    }
    if (record->Hearts() < 1) {
        return false;
    }
    // The clock starts only on the step down from the limit. Below it the clock is already
    // running, and a restart would throw away the time waited so far. The test needs the old
    // count, so it comes before the heart is taken.
    if (record->Hearts() == MaxHearts()) {
        Log::Info("Was at max hearts so now starting timer.");
        record->SetHeartReplenishStartTime(Now());
    }
    record->SetHearts(record->Hearts() - 1);
    DispatchHeartCountChanged();
    return true;
}

bool BaseHeartReplenishTimerService::AddHeart() {
    Log::Info("Adding a heart.");
    IHeart* record = HeartData();
    if (record == nullptr || HeartsRemaining() >= MaxHearts()) {
        return false;
    }
    record->SetHearts(record->Hearts() + 1);
    DispatchHeartCountChanged();
    return true;
}

void BaseHeartReplenishTimerService::FillHearts() {
    int missing = MaxHearts() - HeartsRemaining();
    // `AddHeart` refuses when there is no record, which ends the loop at once even though the
    // missing count is then above zero.
    while (missing > 0 && AddHeart()) {
        --missing;
    }
}

bool BaseHeartReplenishTimerService::AddExtraHeart(int count) {
    IHeart* record = HeartData();
    if (record == nullptr) {
        return false;
    }
    if (count > 0) {
        // With a limit of 5, 3 regular hearts, no extra ones and a count of 4, 2 become regular
        // and 2 extra. When the player is over the limit the difference is negative and the clamp
        // makes it 0. A positive count keeps the clamp's bounds in order.
        const int regular = std::clamp(MaxHearts() - HeartsRemaining(), 0, count);
        // Whatever would go beyond `MaxExtraHearts` is dropped.
        const int extra = std::min(count - regular, MaxExtraHearts - record->ExtraHearts());
        record->SetHearts(record->Hearts() + regular);
        record->SetExtraHearts(record->ExtraHearts() + extra);
    }
    DispatchHeartCountChanged();
    return true;
}

void BaseHeartReplenishTimerService::AddUnlimitedHearts(TimeSpan duration) {
    IHeart* record = HeartData();
    if (record == nullptr || duration <= TimeSpan::Zero()) {
        return;
    }
    FillHearts();
    // Counts from the later of the old end and now: with 10 minutes left, 30 more make 40, while a
    // period that ended an hour ago gives 30 from now.
    record->SetUnlimitedHeartsEndTime(std::max(record->GetUnlimitedHeartsEndTime(), Now()) + duration);
}

void BaseHeartReplenishTimerService::SetUnlimitedHeartsEvent(DateTime eventStartTime, TimeSpan eventDuration) {
    // An event of 60 minutes that began 20 minutes ago grants 40. One that is over gives zero or
    // less, which `AddUnlimitedHearts` ignores.
    AddUnlimitedHearts(eventDuration - (Now() - DateTimeOffset(eventStartTime)));
}

void BaseHeartReplenishTimerService::UpdateTimer() {
    IHeart* record = HeartData();
    if (record == nullptr) {
        return;
    }
    const DateTime start = record->GetHeartReplenishStartTime().UtcDateTime();
    const auto refill =
        HeartRefill::Due(start, Clock::UtcNow(), TotalHeartRegenTime(), MaxHearts() - HeartsRemaining());
    if (refill.hearts == 0) {
        return;
    }
    Log::Info("{}", start.ToString());
    // The clock moves first: a listener may save, and the same period must never pay twice.
    record->SetHeartReplenishStartTime(DateTimeOffset(refill.nextStart));
    // Going through `AddHeart` tells listeners each new count, and the save follows once after the
    // last.
    for (int given = 0; given < refill.hearts; ++given) {
        AddHeart();
    }
    SaveHeartData();
}

} // namespace Vektal
