// The core player store's hearts, their refill clock, and the unlimited period.
#include "engine/Util/Clock.h"
#include "services/CloudServices/ConfigData.h"
#include "services/Hearts/BaseHeartReplenishTimerService.h"
#include "services/Hearts/HeartRefill.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/PlayerStore/PlayerReports.h"

namespace Vektal {
namespace {

// This also stands in for the count itself in `Hearts` when the inventory has no entry for hearts.
constexpr int DefaultMaxHearts = 5;
constexpr int DefaultMinutesPerHeart = 30;
// Above the default limit, so with that limit the hearts read as full and no refill is due until
// there is a player.
constexpr int HeartsBeforeLoad = 9;

/// The title does not consult the configuration: there both the limit and the minutes read five.
int HeartConstant(std::string_view key, int fallback) {
    constexpr int onTitle = 5;
    if (Scenes::ActiveName() == "NewTitle") {
        return onTitle;
    }
    const int value = ConfigData::Current().GetInt(key);
    // Zero or less falls back too, so neither the limit nor the minutes per heart can drop below
    // one.
    return value > 0 ? value : fallback;
}

} // namespace

int PlayerDataManager::MaxHearts() const {
    return HeartConstant("MAX_HEARTS", DefaultMaxHearts);
}

int PlayerDataManager::MinutesToReplenishOneHeart() const {
    return HeartConstant("MINUTES_TO_REPLENISH_ONE_HEART", DefaultMinutesPerHeart);
}

int PlayerDataManager::HeartsRemaining() const {
    return m_hasPlayer ? Hearts() + ExtraHearts() : HeartsBeforeLoad;
}

std::optional<TimeSpan> PlayerDataManager::TimeUntilNextHeart() const {
    const DateTime next = HeartReplenishStartTime + TotalHeartRegenTime();
    // Extra hearts count towards the limit: with a limit of 5, three hearts and two extra ones
    // leave nothing to wait for.
    if (HeartsRemaining() >= MaxHearts() || next == DateTime::MaxValue()) {
        return std::nullopt;
    }
    return next - Clock::UtcNow();
}

TimeSpan PlayerDataManager::UnlimitedLivesTimeRemaining() const {
    return UnlimitedHeartsEndTime - Clock::UtcNow();
}

// Extra hearts are spent first. With a limit of 5, five hearts and one extra, a change of -2 takes
// the extra one, and the hearts become 5 - 2 + 1 = 4. A positive change leaves the extra ones
// alone.
void PlayerDataManager::ModifyHeartCount(int change) {
    const int limit = MaxHearts();
    if (isUnlimitedHeartsActive) {
        SetHearts(limit);
    } else {
        const bool wasFull = HeartsRemaining() >= limit;
        const int fromExtra = std::clamp(-change, 0, ExtraHearts());
        SetExtraHearts(ExtraHearts() - fromExtra);
        SetHearts(std::clamp(Hearts() + change + fromExtra, 0, limit));
        // The clock stands while the hearts are full, and its old start would give this one straight back.
        if (wasFull && HeartsRemaining() < limit) {
            HeartReplenishStartTime = Clock::UtcNow();
        }
    }
    AnnounceHeartsAndSave();
}

void PlayerDataManager::RefillHearts() {
    SetHearts(MaxHearts());
    AnnounceHeartsAndSave();
}

// Taking the gift out first makes a second call for the same mail give false, so a gift pays only
// once. True means that it is paid in memory; the result of the save is not passed on.
bool PlayerDataManager::PayMailHeart(const std::string& mailId) {
    if (!MailHeartsDue.Remove(mailId)) {
        return false;
    }
    // In an unlimited period the ordinary hearts are refilled anyway, which would swallow the
    // gift, so it goes among the extra ones.
    if (isUnlimitedHeartsActive || Hearts() >= MaxHearts()) {
        SetExtraHearts(std::min(ExtraHearts() + 1, BaseHeartReplenishTimerService::MaxExtraHearts));
    } else {
        SetHearts(Hearts() + 1);
    }
    AnnounceHeartsAndSave();
    return true;
}

void PlayerDataManager::AnnounceHeartsAndSave() {
    OnHeartCountChanged.InvokeSafely(HeartsRemaining());
    SavePlayerData();
}

void PlayerDataManager::StepHearts() {
    UpdateTimer();
    HandleUnlimitedLives();
}

void PlayerDataManager::UpdateTimer() {
    const int missing = m_hasPlayer ? MaxHearts() - HeartsRemaining() : 0;
    if (missing <= 0) {
        return;
    }
    // Hearts are missing here, so no value can only mean that the clock has no usable start. It
    // begins now, and the first heart takes the full time.
    if (!TimeUntilNextHeart()) {
        HeartReplenishStartTime = Clock::UtcNow();
        return;
    }
    const auto refill = HeartRefill::Due(HeartReplenishStartTime, Clock::UtcNow(), TotalHeartRegenTime(), missing);
    if (refill.hearts > 0) {
        // The clock moves first, so that it is saved together with the hearts that it paid.
        HeartReplenishStartTime = refill.nextStart;
        // Hearts were missing, so `ModifyHeartCount` does not see a full count and leaves the new
        // start as it is.
        ModifyHeartCount(refill.hearts);
        SaveInventoryData();
    }
}

void PlayerDataManager::HandleUnlimitedLives() {
    if (!m_hasPlayer) {
        return;
    }
    const DateTime now = Clock::UtcNow();
    // The stock of this booster is counted in minutes and is turned into time as soon as it is
    // seen.
    if (const int minutes = PlayerInventory.boosters.GetOr(InventoryKeys::UnlimitedLivesBooster); minutes >= 1) {
        PlayerReports::UnlimitedLivesEvent.InvokeSafely(minutes);
        // Time still running is extended, and an end in the past counts as now: 30 minutes bought
        // with 10 left end 40 minutes from now.
        SetUnlimitedHeartsEndTime({std::max(UnlimitedHeartsEndTime, now).AddMinutes(minutes), TimeSpan::Zero()});
        // Emptied before `RefillHearts` saves, so the new end and the spent stock go out together.
        // Left in stock, the minutes would be added again on the next step.
        PlayerInventory.boosters[InventoryKeys::UnlimitedLivesBooster] = 0;
        RefillHearts();
    }
    if (isUnlimitedHeartsActive) {
        isUnlimitedHeartsActive = UnlimitedHeartsEndTime >= now;
        // Refills once more when the period ends, so the player leaves it with full hearts. While
        // it runs, only a missing heart causes a refill, which avoids a save on each frame.
        if (!isUnlimitedHeartsActive || Hearts() < MaxHearts()) {
            RefillHearts();
        }
    }
}

int PlayerDataManager::Hearts() const {
    return PlayerInventory.resources.GetOr(InventoryKeys::Hearts, DefaultMaxHearts);
}

void PlayerDataManager::SetHearts(int hearts) {
    PlayerInventory.resources[InventoryKeys::Hearts] = hearts;
}

int PlayerDataManager::ExtraHearts() const {
    return std::max(PlayerInventory.resources.GetOr(InventoryKeys::ExtraHearts), 0);
}

void PlayerDataManager::SetExtraHearts(int hearts) {
    if (hearts > 0) {
        PlayerInventory.resources[InventoryKeys::ExtraHearts] = hearts;
    } else {
        // No extra hearts means no entry, not an entry of zero.
        PlayerInventory.resources.Remove(InventoryKeys::ExtraHearts);
    }
}

DateTimeOffset PlayerDataManager::GetHeartReplenishStartTime() const {
    return {HeartReplenishStartTime, TimeSpan::Zero()};
}

void PlayerDataManager::SetHeartReplenishStartTime(DateTimeOffset time) {
    HeartReplenishStartTime = time.UtcDateTime();
}

DateTimeOffset PlayerDataManager::GetUnlimitedHeartsEndTime() const {
    return {UnlimitedHeartsEndTime, TimeSpan::Zero()};
}

void PlayerDataManager::SetUnlimitedHeartsEndTime(DateTimeOffset time) {
    const DateTime now = Clock::UtcNow();
    // Must look at the old end before it is replaced: extending a running period keeps its start,
    // and only a new one starts now.
    if (UnlimitedHeartsEndTime <= now) {
        UnlimitedHeartsStartTime = now;
    }
    UnlimitedHeartsEndTime = time.UtcDateTime();
    isUnlimitedHeartsActive = UnlimitedHeartsEndTime > now;
}

} // namespace Vektal
