/*
 * Finds seasonal events by id, cohort or date in a table held in memory, and turns that table into
 * JSON and back, encrypted or plain. The loaders parse into a separate table and move it in only
 * on success. Lookups that give a pointer point into the table's own vectors, so a load, a sort or
 * a change to the cohorts makes earlier pointers invalid. The date lookup reads only the parsed
 * times, which are not part of the JSON, so `ParseDateTimesInData` has to run before it can find
 * anything useful.
 */
#include "Blimks/Events/Seasonal/SeasonalEvents.h"

#include "engine/Core/Log.h"
#include "engine/Storage/Files.h"
#include "engine/Util/JsonRecord.h"
#include "model/Events/EventTime.h"
#include "services/Encryption/Encryption.h"

#include <algorithm>

namespace Vektal {

namespace {

constexpr std::string_view NoCohortsWarning = "SeasonalEventDatabase doesn't seem to have any Cohorts.";

// Fills a local table, so a text that fails halfway never leaves a caller with half a table. A
// root that is not an object, such as "[]", is refused before any field is read.
std::optional<SeasonalEventDatabase> FromJsonText(std::string_view text) {
    const auto json = ParseJson(text);
    SeasonalEventDatabase table;
    if (!json || !json->is_object() || !FromJson(*json, table)) {
        return std::nullopt;
    }
    return table;
}

} // namespace

const SeasonalEventData* SeasonalEventCohort::GetSeasonalEventInfo(std::string_view id) const {
    const auto found = std::ranges::find(seasonalEvents, id, &SeasonalEventData::ID);
    return found != seasonalEvents.end() ? &*found : nullptr;
}

// Ids compare as text: at equal levels "e9" comes before "e10", because '9' is greater than '1'.
// The stable sort keeps records with the same level and id in their order, so lookups by first
// match still give the same one.
void SeasonalEventCohort::Sort() {
    std::ranges::stable_sort(seasonalEvents, [](const SeasonalEventData& a, const SeasonalEventData& b) {
        if (a.requiredLevel != b.requiredLevel) {
            return a.requiredLevel > b.requiredLevel;
        }
        return a.ID > b.ID;
    });
}

std::vector<SeasonalEventData> SeasonalEventDatabase::GetSeasonalEventsForCohort(std::string_view name) const {
    if (cohorts.empty()) {
        Log::Warning("{}", NoCohortsWarning);
        return {};
    }
    // An empty name gives nothing here, while `GetSeasonalEventInfo` reads it as the default
    // cohort.
    if (name.empty()) {
        return {};
    }
    const auto found = std::ranges::find(cohorts, name, &SeasonalEventCohort::name);
    return found != cohorts.end() ? found->seasonalEvents : std::vector<SeasonalEventData>{};
}

const SeasonalEventData* SeasonalEventDatabase::GetSeasonalEventInfo(std::string_view id,
                                                                     std::string_view cohortName) const {
    if (id.empty()) {
        return nullptr;
    }
    if (cohorts.empty()) {
        Log::Warning("{}", NoCohortsWarning);
        return nullptr;
    }
    const std::string_view name = cohortName.empty() ? std::string_view(DefaultCohortName) : cohortName;
    const auto cohort = std::ranges::find(cohorts, name, &SeasonalEventCohort::name);
    // A cohort name that is not in the table ends the search here; the retry below is only for a
    // cohort that exists but lacks the id.
    if (cohort == cohorts.end()) {
        return nullptr;
    }
    if (const SeasonalEventData* event = cohort->GetSeasonalEventInfo(id)) {
        return event;
    }
    Log::Warning("Cannot find Seasonal event info for {}", id);
    // The retry goes one level deep at most, since the second call runs with the default name and
    // then gives null. An id missing from both cohorts logs the warning twice.
    return name != DefaultCohortName ? GetSeasonalEventInfo(id, DefaultCohortName) : nullptr;
}

std::map<std::string, const SeasonalEventData*>
SeasonalEventDatabase::GetSeasonalEventsFromAnyCohort(std::string_view id) const {
    std::map<std::string, const SeasonalEventData*> found;
    if (id.empty()) {
        return found;
    }
    for (const SeasonalEventCohort& cohort : cohorts) {
        for (const SeasonalEventData& event : cohort.seasonalEvents) {
            if (event.ID == id) {
                // When a cohort holds the id twice, the later record overwrites the earlier one,
                // whereas `GetSeasonalEventInfo` gives the first.
                found[cohort.name] = &event;
            }
        }
    }
    return found;
}

const SeasonalEventData* SeasonalEventDatabase::PickFromAnyCohort(std::string_view id) const {
    const auto found = GetSeasonalEventsFromAnyCohort(id);
    if (found.empty()) {
        return nullptr;
    }
    if (const auto control = found.find(DefaultCohortName); control != found.end()) {
        return control->second;
    }
    // The map is ordered by name; the pick is the first cohort of the table that has the id.
    for (const SeasonalEventCohort& cohort : cohorts) {
        if (const auto entry = found.find(cohort.name); entry != found.end()) {
            return entry->second;
        }
    }
    return nullptr;
}

SeasonalEventData SeasonalEventDatabase::GetNextSeasonalEventDataForDays(int days, std::string_view cohort,
                                                                         DateTime localNow) const {
    if (cohorts.empty()) {
        return {};
    }
    const auto mine = std::ranges::find(cohorts, cohort, &SeasonalEventCohort::name);
    // The fallback is the table's first cohort, whatever its name, and `front()` is valid because
    // an empty table has returned above. A cohort that is found but has no fitting event does not
    // fall back.
    const SeasonalEventCohort& chosen = mine != cohorts.end() ? *mine : cohorts.front();
    for (const SeasonalEventData& event : chosen.seasonalEvents) {
        // The calendar compares the table's own wall-clock dates with the device's.
        if (EventTime::IsValidDateTime(event.parsedStartTime.ToLocalTime(), event.parsedEndTime.ToLocalTime(), days,
                                       localNow)) {
            // Table order decides between overlapping windows. The result is a copy, so it
            // outlives a reload.
            return event;
        }
    }
    return {};
}

void SeasonalEventDatabase::ParseDateTimesInData() {
    for (SeasonalEventCohort& cohort : cohorts) {
        for (SeasonalEventData& event : cohort.seasonalEvents) {
            // Start and end are handled separately, so one unreadable text does not stop the other
            // date from being set.
            if (const auto start = EventTime::ParseTableDate(event.startDateTime)) {
                event.parsedStartTime = *start;
            }
            if (const auto end = EventTime::ParseTableDate(event.endDateTime)) {
                event.parsedEndTime = *end;
            }
        }
    }
}

bool SeasonalEventDatabase::LoadFromJsonString(std::string_view encrypted) {
    // A download replaces the table even when it cannot be read: a damaged file leaves no event to run until the
    // next good one, rather than the events of an older table.
    *this = SeasonalEventDatabase{};
    // `Decrypt` may throw; the reset above has to come first so that the table is empty in that
    // case too.
    auto table = FromJsonText(Encryption::Decrypt(encrypted));
    if (!table) {
        return false;
    }
    // The dates are worked out before the move, so this object never holds the new events without
    // them.
    table->ParseDateTimesInData();
    *this = std::move(*table);
    return true;
}

// On failure this keeps the events already held, unlike `LoadFromJsonString`, which empties the
// table first.
bool SeasonalEventDatabase::LoadFromPlainJson(std::string_view text) {
    auto table = FromJsonText(text);
    if (!table) {
        return false;
    }
    *this = std::move(*table);
    return true;
}

// Writes the date texts but not the parsed times, which `Members` leaves out; `LoadFromJsonString`
// works them out again.
bool SeasonalEventDatabase::SaveToJson(const std::string& name) const {
    return Files::Write(name + ".json", Encryption::Encrypt(ToJsonText(ToJson(*this))));
}

} // namespace Vektal
