/*
 * Decides whether a daily gift is due when the graph enters this step and, if so, leads the player
 * through it. OnEnter checks the install age, the day and the level, then picks the chest and its
 * contents before opening the calendar. Closing the calendar starts a short wait, after which the
 * gift is recorded as owed and its chest opens; the chest's end pays it and finishes the step. A
 * missing calendar or chest popup shortens this path but does not lose the gift. The members set
 * in OnEnter carry the day, chest and reward through these callbacks, so the order of calls
 * matters.
 */
#include "Blimks/Events/DailyGift.h"

#include "Blimks/Events/DailyGiftPopups.h"
#include "Blimks/Rewards/RewardActions.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Rewards/RewardsDue.h"
#include "Blimks/Village/Collection/EntryPopups.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Clock.h"
#include "model/Quests/QuestEventBus.h"
#include "platform/LiveOps/ILiveOps.h"
#include "platform/Platform.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Messages/IAM.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

namespace {

constexpr int WeekDays = 7;
constexpr const char* HoursResource = "DAILY_REWARD_HOURS_ACTIVATE";
constexpr const char* LevelResource = "DAILY_REWARD_LEVEL";
constexpr int DefaultHours = 24;
// Which default applies depends on whether the resource was found; see LevelToActivate.
constexpr int DefaultLevelWithResource = 14;
constexpr int DefaultLevelWithoutResource = 8;

// Gives null until the resources are loaded, which sends callers to their defaults.
const UserResource* LiveOpsResource(const std::string& id) {
    const UserResources& resources = Platform::LiveOps().Resources();
    return resources.IsLoaded() ? resources.Find(id) : nullptr;
}

// The fallback covers three cases: no resource, a name GetInt cannot supply, and a value it
// rejects with std::invalid_argument. Other exceptions pass through.
int ResourceInt(const UserResource* resource, const std::string& name, int fallback) {
    try {
        return resource != nullptr ? resource->GetInt(name, fallback) : fallback;
    } catch (const std::invalid_argument&) {
        return fallback;
    }
}

} // namespace

// The village flow's step

void DailyGiftAction::Describe(Fields<DailyGiftAction>& fields) {
    fields.Add("hud", &DailyGiftAction::m_hud);
    fields.Add("noDailyGiftEvent", &DailyGiftAction::noDailyGiftEvent);
}

// A missing constant counts as "CONTROL", so the weekly calendar is also the default.
bool DailyGiftAction::IsWeeklyCalendar() {
    return GameConstants::TryGetString(ConstantKeys::FtueAbtestGroup).value_or("CONTROL") == "CONTROL";
}

int DailyGiftAction::HoursToActivate() {
    return ResourceInt(LiveOpsResource(HoursResource), HoursResource, DefaultHours);
}

// A resource that is there but has no usable number gives 14; no resource at all gives 8.
int DailyGiftAction::LevelToActivate() {
    const UserResource* resource = LiveOpsResource(LevelResource);
    return resource != nullptr ? ResourceInt(resource, LevelResource, DefaultLevelWithResource)
                               : DefaultLevelWithoutResource;
}

// Time and streak change together, since both describe the same gift. The time is local, from
// Clock::Now, and no save is made here.
void DailyGiftAction::SetDailyGiftSaveData(BlimksPlayerData& record, std::optional<int> day) {
    if (!day) {
        return;
    }
    record.dailyGiftLastTimeAwarded = DateTimeOffset(Clock::Now());
    record.dailyGiftStreak = *day;
}

void DailyGiftAction::OnEnter() {
    // Cleared first, so an early exit below leaves no day from a previous entry.
    m_giftStreak = 0;
    m_dailyGiftDay.reset();
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if ((m_hud && m_hud->IsGameLaunching()) || saves == nullptr) {
        SendEventOrFinish(noDailyGiftEvent);
        return;
    }
    BlimksPlayerData& record = saves->GetPlayerData();
    // The install's wall-clock time is held against UTC, as it always has been.
    if (record.timeOfInstall.WallTime().AddHours(HoursToActivate()) >
        Clock::UtcNow().WithKind(DateTimeKind::Unspecified)) {
        SendEventOrFinish(noDailyGiftEvent);
        return;
    }
    m_dailyGiftDay = record.GetDailyGiftDay();
    if (m_dailyGiftDay) {
        // The streak is the day's place within the current round: on the weekly calendar, day 9
        // gives 9 % 7 = 2. The full day is kept in m_dailyGiftDay for the chest, reward and
        // calendar.
        m_giftStreak = *m_dailyGiftDay % (IsWeeklyCalendar() ? WeekDays : DailyGiftRewardsDatabase::CalendarDays);
    }
    // The completed index counts from zero, so adding 2 gives the number of the next level. With a
    // threshold of 14, index 12 is enough, as 12 + 2 = 14.
    const bool levelReached = record.highestLevelCompletedIndex + 2 >= LevelToActivate();
    // Raised even when no gift is due today, because the calendar button depends on the level and
    // not on the day.
    if (levelReached) {
        OnDailyActive.Invoke();
    }
    // A negative day restarts the streak: today is stored with streak 0, the quest hears of the
    // break, and this entry gives nothing. It comes before the level check, so the restart is
    // recorded for players below the level too.
    if (m_dailyGiftDay && *m_dailyGiftDay < 0) {
        SetDailyGiftSaveData(record, 0);
        QuestEventBus::Publish(QuestType::backToBack, -9999);
        SendEventOrFinish(noDailyGiftEvent);
        return;
    }
    if (!m_dailyGiftDay || !levelReached) {
        SendEventOrFinish(noDailyGiftEvent);
        return;
    }
    QuestEventBus::Publish(QuestType::backToBack, 1);
    // The chest lookup gets the day counted from one, so day 0 asks for 1. SetReward reads
    // m_chestType on the weekly calendar, so this must come first.
    m_chestType = RewardSystemService::GetBoxTypeForDay(*m_dailyGiftDay + 1);
    SetReward();
    OpenCalendarPopup();
}

// Without this, a calendar closed after the step has ended would still start the giving routine.
void DailyGiftAction::OnExit() {
    if (auto* calendar = dynamic_cast<ClosePopup*>(m_calendar.Get())) {
        calendar->CloseEvent.RemoveAll(this);
    }
}

void DailyGiftAction::SetReward() {
    RewardSystemService* rewards = RewardSystemService::Instance();
    BlimksSaveService* saves = BlimksSaveService::Instance();
    // Emptied before the services are checked, so a failed lookup cannot leave the previous
    // entry's reward in place.
    m_rewardData = RewardData();
    if (rewards == nullptr || saves == nullptr) {
        return;
    }
    // The weekly gift depends on the level and the chest type, the longer calendar's on the day
    // alone. A day with no entry there yields an empty reward.
    if (IsWeeklyCalendar()) {
        m_rewardData =
            rewards->GetRewardForChestType(saves->GetPlayerData().highestLevelCompletedIndex + 1, m_chestType);
    } else {
        m_rewardData = rewards->GetRewardForDailyCalendar(*m_dailyGiftDay).value_or(RewardData());
    }
}

void DailyGiftAction::OpenCalendarPopup() {
    IPopupService* popups = NewPopupService::Instance();
    ClosePopup* popup = nullptr;
    if (popups != nullptr && IsWeeklyCalendar()) {
        if (auto* week = popups->GetPopup<DailyGiftCalendar7Popup>(DailyGiftCalendar7Popup::Key)) {
            week->SetDailyGiftDay(*m_dailyGiftDay);
            popup = week;
        }
    } else if (popups != nullptr) {
        if (auto* month = popups->GetPopup<DailyGiftCalendarPopup>(DailyGiftCalendarPopup::Key)) {
            month->SetDailyGiftDay(*m_dailyGiftDay);
            month->SetOpenFirstTime(true);
            popup = month;
        }
    }
    if (popup == nullptr) {
        // Without its calendar the gift is given at once.
        GiveRewards();
        OpenRewardSequence();
        return;
    }
    EntryPopups::Take();
    m_calendar = popup;
    // Removing first keeps a single subscription if the same popup is used again; a second one
    // would give the gift twice.
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, &DailyGiftAction::HandleCalendarClosed);
    popups->OpenAndGoToFrontOfQueue(popup);
}

void DailyGiftAction::HandleCalendarClosed() {
    if (auto* calendar = dynamic_cast<ClosePopup*>(m_calendar.Get())) {
        calendar->CloseEvent.RemoveAll(this);
    }
    StartRoutine(GiveAfterCalendar());
}

Routine DailyGiftAction::GiveAfterCalendar() {
    co_await Seconds(1);
    // The step may have been left during the wait. Nothing has been recorded yet, so stopping here
    // leaves the day unclaimed.
    if (!IsRunning()) {
        co_return;
    }
    // Must come before OpenRewardSequence, which shows the reward by the id made here.
    GiveRewards();
    if (IPopupService* popups = NewPopupService::Instance(); popups != nullptr && m_calendar) {
        popups->ClosePopup(m_calendar.Get());
    }
    OpenRewardSequence();
}

void DailyGiftAction::GiveRewards() {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (saves == nullptr) {
        return;
    }
    Halvex::Analytics::Basic_Event("dailyGiftAwarded_day" + std::to_string(m_giftStreak));
    Halvex::Analytics::Basic_Event("dailyGiftAccepted");
    // The gift is due and its day claimed in one save before its chest opens; it is paid when the chest is done, and
    // a restart between the two shows it at the next entry.
    m_rewardId = RewardsDue::NewId("dailygift");
    // The day is captured by value, so the claim does not depend on the step's members when the
    // callback runs.
    RewardsDue::Owe(m_rewardId, m_rewardData, RewardSequenceType::DAILYGIFT, m_chestType,
                    [day = m_dailyGiftDay](BlimksPlayerData& record) { SetDailyGiftSaveData(record, day); });
}

void DailyGiftAction::OpenRewardSequence() {
    auto* popup = RewardsDue::Show(m_rewardId);
    if (popup == nullptr) {
        // Without its chest the gift is paid at once.
        RewardsDue::Pay(std::exchange(m_rewardId, {}));
        Finish();
        return;
    }
    popup->DoneEvent.RemoveAll(this);
    // The handler detaches itself first, so a further DoneEvent cannot pay or finish again.
    // Payment comes before Finish, so the graph moves on with the gift already paid.
    popup->DoneEvent.Add(this, [this, popup] {
        popup->DoneEvent.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(popup);
        RewardsDue::Pay(std::exchange(m_rewardId, {}));
        Finish();
        if (m_dailyGiftDay) {
            Halvex::IAM::Request("iam.dailyGiftCollected", {{"streak", std::to_string(m_giftStreak)}}, {},
                                 "dailyGiftClosed");
        }
        Platform::LiveOps().NamedEvent("push.dailyGiftCollected" + std::to_string(m_giftStreak));
    });
}

} // namespace Vektal
