#pragma once

#include "Blimks/Rewards/DailyGiftRewards.h"
#include "engine/Data/Resources.h"
#include "engine/Graph/GraphAction.h"
#include "model/Rewards/RewardData.h"
#include "model/Rewards/RewardTypes.h"

#include <optional>
#include <vector>

namespace Vektal {

class BlimksPlayerData;
class VillageHud;
class IPopup;
class RewardSystemService;

/// The village flow's step that gives the day's gift: the calendar first, then the gift, recorded and saved before
/// the reward sequence shows it. One gift for each local calendar day; a day missed starts the calendar again.
class DailyGiftAction : public GraphAction {
public:
    /// The village HUD shows its calendar button once this has been raised.
    static inline Event<> OnDailyActive;

    static void Describe(Fields<DailyGiftAction>& fields);

    void OnEnter() override;
    void OnExit() override;

    /// Whether the group is that of the 7-day calendar ("FTUE_ABTEST_GROUP" is "CONTROL").
    [[nodiscard]] static bool IsWeeklyCalendar();
    /// Hours after the install before any gift ("DAILY_REWARD_HOURS_ACTIVATE").
    [[nodiscard]] static int HoursToActivate();
    /// The next level's number at which the gift opens ("DAILY_REWARD_LEVEL").
    [[nodiscard]] static int LevelToActivate();
    /// Stores today's gift in the record; nothing without a day.
    static void SetDailyGiftSaveData(BlimksPlayerData& record, std::optional<int> day);

private:
    void SetReward();
    void OpenCalendarPopup();
    void HandleCalendarClosed();
    Routine GiveAfterCalendar();
    void GiveRewards();
    void OpenRewardSequence();

    Ref<VillageHud> m_hud;
    GraphEvent noDailyGiftEvent;
    std::optional<int> m_dailyGiftDay;
    int m_giftStreak = 0;
    ChestType m_chestType = ChestType::Wood;
    RewardData m_rewardData;
    std::string m_rewardId;
    Ref<IPopup> m_calendar;
};

} // namespace Vektal
