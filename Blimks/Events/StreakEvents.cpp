/*
 * Works out when streak events run, searches the table of events by cohort and moves the streak
 * level up or down. Windows are computed on demand from the table's start text and hour count, so
 * an unreadable start means an event that is never running. The lookups return pointers into the
 * stored list, and each successful load replaces that list whole, so a caller that keeps an event
 * beyond the call must copy it.
 */
#include "Blimks/Events/StreakEvents.h"

#include "engine/Core/Log.h"
#include "engine/Util/JsonRecord.h"
#include "model/Events/EventTime.h"
#include "services/Catalogues/EncryptedTable.h"

#include <algorithm>

namespace Vektal {

std::optional<DateTime> StreakEventData::ParsedStartDate() const {
    return EventTime::ParseTableDate(startDate);
}

// A start of 10:00 with 48 hours ends at 10:00 two days later.
std::optional<DateTime> StreakEventData::EndDate() const {
    const auto start = ParsedStartDate();
    return start ? std::optional(start->AddHours(hourDuration)) : std::nullopt;
}

bool StreakEventData::IsRunningAt(DateTime utc) const {
    const auto start = ParsedStartDate();
    return start && EventTime::IsInWindow(*start, hourDuration, utc);
}

std::optional<TimeSpan> StreakEventData::TimeRemaining() const {
    const auto now = EventTime::ServerNow();
    const auto end = EndDate();
    return now && end ? EventTime::Remaining(*end, *now) : std::nullopt;
}

std::string StreakEventData::TimeRemainingText() const {
    return EventTime::CountdownText(TimeRemaining());
}

std::string StreakEventData::BoostersInOrder() const {
    return fmt::format("{}+{}+{}", EnumName(firstStreakReward.booster), EnumName(secondStreakReward.booster),
                       EnumName(thirdStreakReward.booster));
}

std::vector<BoosterType> StreakEventData::Boosters() const {
    return {firstStreakReward.booster, secondStreakReward.booster, thirdStreakReward.booster};
}

const StreakEventData* StreakEventsDatabase::GetEventByDate(DateTime date, int nextLevel, std::string_view cohort,
                                                            std::string_view appVersion) const {
    // The search goes on past a matching pair, so a cohort may be spread over several pairs; where
    // windows overlap, table order decides.
    for (const StreakEventsCohortDataPair& pair : m_cohortDataList) {
        if (pair.cohort != cohort) {
            continue;
        }
        for (const StreakEventData& event : pair.events) {
            if (nextLevel >= event.requiredLevel && EventTime::MeetsVersionRequirement(event.minVersion, appVersion) &&
                event.IsRunningAt(date)) {
                return &event;
            }
        }
    }
    return nullptr;
}

const StreakEventData* StreakEventsDatabase::GetEventDataById(std::string_view eventId) const {
    for (const StreakEventsCohortDataPair& pair : m_cohortDataList) {
        for (const StreakEventData& event : pair.events) {
            if (event.id == eventId) {
                return &event;
            }
        }
    }
    return nullptr;
}

const StreakEventData* StreakEventsDatabase::GetNextEventInDays(int days, std::string_view cohort,
                                                                std::string_view appVersion, DateTime localNow) const {
    // An empty list has to leave here, because the fallback below takes `front()`.
    if (m_cohortDataList.empty()) {
        return nullptr;
    }
    // Only the first pair of the cohort is looked at here, unlike in `GetEventByDate`, and the
    // player's level plays no part.
    const auto mine = std::ranges::find(m_cohortDataList, cohort, &StreakEventsCohortDataPair::cohort);
    const StreakEventsCohortDataPair& pair = mine != m_cohortDataList.end() ? *mine : m_cohortDataList.front();
    for (const StreakEventData& event : pair.events) {
        // The calendar compares the table's own wall-clock dates with the device's.
        const auto start = event.ParsedStartDate();
        const auto localStart = start ? std::optional(start->ToLocalTime()) : std::nullopt;
        const auto localEnd = localStart ? std::optional(localStart->AddHours(event.hourDuration)) : std::nullopt;
        if (EventTime::MeetsVersionRequirement(event.minVersion, appVersion) &&
            EventTime::IsValidDateTime(localStart, localEnd, days, localNow)) {
            return &event;
        }
    }
    return nullptr;
}

bool StreakEventsDatabase::LoadFromJsonString(std::string_view encrypted) {
    auto rows = EncryptedTable::Read<StreakEventsCohortDataPair>(encrypted);
    if (!rows) {
        return false;
    }
    UpdateData(std::move(*rows));
    return true;
}

bool StreakEventsDatabase::LoadFromPlainJson(std::string_view text) {
    const auto json = ParseJson(text);
    std::vector<StreakEventsCohortDataPair> rows;
    // The rows are read into a local list, so a text that fails halfway leaves the current table
    // untouched.
    if (!json || !json->is_array() || !FromJson(*json, rows)) {
        return false;
    }
    UpdateData(std::move(rows));
    return true;
}

bool StreakEventsDatabase::SaveToJson(const std::string& fileName) const {
    return EncryptedTable::Write(fileName + ".json", m_cohortDataList);
}

namespace StreakRule {

// From 2 a win gives 3; from 3 the sum is 4 and the clamp brings it back to 3.
int AfterWin(int progress) {
    return std::clamp(progress + 1, 0, StreakEventData::MaxStreakCount);
}

// With `OneDrop`, 3 falls to 2, and 0 stays 0 because the clamp stops -1. Any other type gives 0
// whatever the progress was.
int AfterLoss(int progress, StreakLoseType loseType) {
    return loseType == StreakLoseType::OneDrop ? std::clamp(progress - 1, 0, StreakEventData::MaxStreakCount) : 0;
}

} // namespace StreakRule

} // namespace Vektal
