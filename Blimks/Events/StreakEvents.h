#pragma once

#include "engine/Util/DateTime.h"
#include "model/Rewards/RewardData.h"

#include <optional>
#include <string>
#include <vector>

namespace Vektal {

/// What a lost level does to the streak.
enum class StreakLoseType { CompleteDrop = 0, OneDrop = 1 };
DESCRIBE_ENUM(StreakLoseType, CompleteDrop, OneDrop);

/// One streak event: a window of hours in which wins in a row earn up to three boosters at each level's start.
class StreakEventData {
public:
    static constexpr int MaxStreakCount = 3;

    template <class Visit>
    void Members(Visit& visit) {
        visit("id", id);
        visit("minVersion", minVersion);
        visit("requiredLevel", requiredLevel);
        visit("startDate", startDate);
        visit("hourDuration", hourDuration);
        visit("streakLoseType", streakLoseType);
        visit("firstStreakReward", firstStreakReward);
        visit("secondStreakReward", secondStreakReward);
        visit("thirdStreakReward", thirdStreakReward);
    }

    /// The start in UTC; none when the table's text cannot be read (such an event is never current).
    [[nodiscard]] std::optional<DateTime> ParsedStartDate() const;
    [[nodiscard]] std::optional<DateTime> EndDate() const;
    [[nodiscard]] bool IsRunningAt(DateTime utc) const;
    /// Until the end on the server's clock; none before the server's time is known or once the window is over.
    [[nodiscard]] std::optional<TimeSpan> TimeRemaining() const;
    [[nodiscard]] std::string TimeRemainingText() const;
    /// "SuperFill+MoreBubbles+VerticalZap".
    [[nodiscard]] std::string BoostersInOrder() const;
    /// The boosters of the first, second and third streak level.
    [[nodiscard]] std::vector<BoosterType> Boosters() const;

    std::string id;
    std::string minVersion;
    int requiredLevel = 0;
    std::string startDate;
    int hourDuration = 0;
    StreakLoseType streakLoseType = StreakLoseType::CompleteDrop;
    BoosterTouple firstStreakReward;
    BoosterTouple secondStreakReward;
    BoosterTouple thirdStreakReward;
};

struct StreakEventsCohortDataPair {
    template <class Visit>
    void Members(Visit& visit) {
        visit("cohort", cohort);
        visit("events", events);
    }

    std::string cohort;
    std::vector<StreakEventData> events;
};

/// The streak events by cohort, in table order.
class StreakEventsDatabase {
public:
    /// The first event of the cohort's pairs that the level and the app version allow, running at `date`.
    [[nodiscard]] const StreakEventData* GetEventByDate(DateTime date, int nextLevel, std::string_view cohort,
                                                        std::string_view appVersion) const;
    /// The first event of that id in any cohort.
    [[nodiscard]] const StreakEventData* GetEventDataById(std::string_view eventId) const;
    /// The cohort's first event (or the first pair's, when no pair is the cohort's) that the app version allows and
    /// whose window meets the next `days` days of the device's clock; none otherwise.
    [[nodiscard]] const StreakEventData* GetNextEventInDays(int days, std::string_view cohort,
                                                            std::string_view appVersion, DateTime localNow) const;

    void UpdateData(std::vector<StreakEventsCohortDataPair> list) { m_cohortDataList = std::move(list); }
    /// False, with nothing changed, when the text is not a list of cohorts. Throws `DecryptionError`.
    bool LoadFromJsonString(std::string_view encrypted);
    /// The same for a plain JSON text, as the built-in copy is kept.
    bool LoadFromPlainJson(std::string_view text);
    /// Adds ".json" to the name.
    bool SaveToJson(const std::string& fileName) const;
    [[nodiscard]] const std::vector<StreakEventsCohortDataPair>& CohortDataList() const { return m_cohortDataList; }

private:
    std::vector<StreakEventsCohortDataPair> m_cohortDataList;
};

/// The streak level after a level's end, while an event runs: a win climbs one, up to the top; a loss falls to 0, or
/// one level for an event that forgives.
namespace StreakRule {
[[nodiscard]] int AfterWin(int progress);
[[nodiscard]] int AfterLoss(int progress, StreakLoseType loseType);
} // namespace StreakRule

} // namespace Vektal
