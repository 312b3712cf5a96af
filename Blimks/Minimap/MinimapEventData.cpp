/*
 * Holds the table of minimap events in memory, reads and writes it as encrypted JSON, and answers
 * lookups by cohort and event id. Loading decrypts the text, parses it into a separate list and
 * replaces the cohorts only once the whole list has read. Lookups go through an index built on
 * first use, which leaves out events that need a newer game version. That index points into the
 * cohort list, so it is dropped whenever the list is replaced or handed out for editing. Reward
 * checkpoints also have a compact text form, and event dates are parsed when first asked for.
 */
#include "Blimks/Minimap/MinimapEventData.h"

#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Files.h"
#include "engine/System/Application.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Strings.h"
#include "model/Events/EventTime.h"
#include "services/Encryption/Encryption.h"

#include <fmt/format.h>

namespace Vektal {

using EventTime::ParseTableDate;

std::string MinimapCountdownText(TimeSpan span) {
    return EventTime::CountdownText(span);
}

void MinimapRewardCheckpointData::Describe(Fields<MinimapRewardCheckpointData>& fields) {
    fields.Add("levelIndex", &MinimapRewardCheckpointData::levelIndex);
    fields.Add("rewardId", &MinimapRewardCheckpointData::rewardId);
    fields.Add("minAmount", &MinimapRewardCheckpointData::minAmount);
    fields.Add("maxAmount", &MinimapRewardCheckpointData::maxAmount);
}

// The doubled braces are literal ones: level 5, "blimkberry", 10 and 20 give
// "{5,blimkberry,10,20}".
std::string MinimapRewardCheckpointData::ToText() const {
    return fmt::format("{{{},{},{},{}}}", levelIndex, rewardId, minAmount, maxAmount);
}

// Braces are dropped wherever they stand and parts after the fourth are ignored, so
// "5,blimkberry,10,20" reads the same as the form with braces.
std::optional<MinimapRewardCheckpointData> MinimapRewardCheckpointData::FromText(std::string_view text) {
    const std::string bare = Strings::Replace(Strings::Replace(text, "{", ""), "}", "");
    const std::vector<std::string> parts = Strings::Split(bare, ',');
    if (parts.size() < 4) {
        Log::Error("Invalid number of parameters for reward check point -> {}", text);
        return std::nullopt;
    }
    const auto level = Strings::ParseInt(Strings::Trim(parts[0]));
    if (!level) {
        Log::Error("Unable to parse levelIndex for reward checkpoint. Returning null. -> {}", text);
        return std::nullopt;
    }
    // The id is taken as it stands, with any spaces around it. An amount that is not a number
    // becomes 0 and does not reject the checkpoint, unlike a bad level.
    return MinimapRewardCheckpointData{.levelIndex = *level,
                                       .rewardId = parts[1],
                                       .minAmount = Strings::ParseInt(Strings::Trim(parts[2])).value_or(0),
                                       .maxAmount = Strings::ParseInt(Strings::Trim(parts[3])).value_or(0)};
}

std::optional<std::vector<MinimapRewardCheckpointData>>
MinimapRewardCheckpointData::ListFromText(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<MinimapRewardCheckpointData> list;
    // "{5,blimkberry,10,20}+{x,chest,0,0}" yields one checkpoint, since the second has no readable
    // level. If no part reads, the result is an empty list, not none.
    for (const std::string& part : Strings::Split(text, '+')) {
        if (auto checkpoint = FromText(part)) {
            list.push_back(std::move(*checkpoint));
        }
    }
    return list;
}

void MinimapEventData::Describe(Fields<MinimapEventData>& fields) {
    using D = MinimapEventData;
    fields.Add("ID", &D::ID);
    fields.Add("minVersion", &D::minVersion);
    fields.Add("requiredLevel", &D::requiredLevel);
    fields.Add("maxLevel", &D::maxLevel);
    fields.Add("header_id", &D::header_id);
    fields.Add("eventFtueBlurb_id", &D::eventFtueBlurb_id);
    fields.Add("eventPreLevelBlurb_id", &D::eventPreLevelBlurb_id);
    fields.Add("eventTimeRunningOutBlurb_id", &D::eventTimeRunningOutBlurb_id);
    fields.Add("startDateTime", &D::startDateTime);
    fields.Add("endDateTime", &D::endDateTime);
    fields.Add("rewardPool", &D::rewardPool);
    fields.Add("levelsFileList", &D::levelsFileList);
    fields.Add("hoursBeforeComingSoon", &D::hoursBeforeComingSoon);
    fields.Add("type", &D::type);
    fields.Add("isRoguelike", &D::isRoguelike);
    fields.Add("playableBlimkId", &D::playableBlimkId);
    fields.Add("rewardCheckpoints", &D::rewardCheckpoints);
    fields.Add("showReward", &D::showReward);
}

// A date that reads is kept, so later changes to the text go unnoticed; one that does not read is
// tried again on the next call.
std::optional<DateTime> MinimapEventData::parsedStartTime() const {
    if (!m_parsedStart) {
        m_parsedStart = ParseTableDate(startDateTime);
    }
    return m_parsedStart;
}

std::optional<DateTime> MinimapEventData::parsedEndTime() const {
    if (!m_parsedEnd) {
        m_parsedEnd = ParseTableDate(endDateTime);
    }
    return m_parsedEnd;
}

void MinimapEventCohort::Describe(Fields<MinimapEventCohort>& fields) {
    fields.Add("name", &MinimapEventCohort::name);
    fields.Add("minimapEvents", &MinimapEventCohort::minimapEvents);
}

const MinimapEventData* MinimapEventCohort::GetMinimapEventData(std::string_view minimapEventId) const {
    if (minimapEventId.empty() || minimapEvents.empty()) {
        return nullptr;
    }
    // Searches the raw list, without the version check that the database's lookup applies. The
    // pointer goes into the vector, so adding, removing or sorting events makes it stale.
    const auto found = std::ranges::find(minimapEvents, minimapEventId, &MinimapEventData::ID);
    if (found == minimapEvents.end()) {
        Log::Warning("Cannot find Minimap event info for {}", minimapEventId);
        return nullptr;
    }
    return &*found;
}

void MinimapEventCohort::Sort() {
    std::ranges::stable_sort(minimapEvents, [](const MinimapEventData& a, const MinimapEventData& b) {
        // Ids compare as text, so at one level "9" comes before "10". Entries equal in both keep
        // their order.
        return a.requiredLevel != b.requiredLevel ? a.requiredLevel > b.requiredLevel : a.ID > b.ID;
    });
}

void MinimapEventDatabase::Describe(Fields<MinimapEventDatabase>& fields) {
    fields.Add("cohorts", &MinimapEventDatabase::cohorts);
}

bool MinimapEventDatabase::PassesVersion(std::string_view minVersion, std::string_view appVersion) {
    return EventTime::MeetsVersionRequirement(minVersion, appVersion);
}

// Built once and kept until the cohorts change. The values are pointers into `cohorts`, so code
// that alters that vector must reset `m_lookup` too.
const MinimapEventDatabase::Lookup& MinimapEventDatabase::GetLookup() const {
    if (m_lookup) {
        return *m_lookup;
    }
    Lookup& lookup = m_lookup.emplace();
    const std::string version = Application::Version();
    for (const MinimapEventCohort& cohort : cohorts) {
        if (cohort.name.empty()) {
            continue;
        }
        auto& events = lookup[cohort.name];
        for (const MinimapEventData& event : cohort.minimapEvents) {
            // The version is checked before the id is taken, so an entry that needs a newer game
            // does not hide a later one with the same id.
            if (PassesVersion(event.minVersion, version)) {
                events.TryAdd(event.ID, &event);
            }
        }
    }
    return lookup;
}

const MinimapEventData* MinimapEventDatabase::GetMinimapEventData(std::string_view id, std::string_view cohort) const {
    if (id.empty() || cohort.empty()) {
        return nullptr;
    }
    const auto* events = GetLookup().Find(cohort);
    const auto* found = events != nullptr ? events->Find(id) : nullptr;
    // `Find` gives a pointer to the stored pointer, hence the extra step before returning the
    // event.
    return found != nullptr ? *found : nullptr;
}

std::vector<const MinimapEventData*> MinimapEventDatabase::GetMinimapEventData(std::string_view cohort) const {
    std::vector<const MinimapEventData*> list;
    const auto* events = cohort.empty() ? nullptr : GetLookup().Find(cohort);
    if (events != nullptr) {
        for (const auto& [id, event] : *events) {
            list.push_back(event);
        }
    }
    return list;
}

void MinimapEventDatabase::SetCohorts(std::vector<MinimapEventCohort> newCohorts) {
    // Dropped before the move because its pointers lead into the list being replaced.
    m_lookup.reset();
    cohorts = std::move(newCohorts);
}

bool MinimapEventDatabase::LoadFromJsonString(std::string_view encrypted) {
    // Decryption may throw, and parsing goes into a local list, so either failure leaves the
    // present cohorts as they were.
    const auto json = ParseJson(Encryption::Decrypt(encrypted));
    std::vector<MinimapEventCohort> read;
    if (!json || !json->is_array() || !FromJson(*json, read)) {
        return false;
    }
    SetCohorts(std::move(read));
    return true;
}

bool MinimapEventDatabase::LoadFromJsonFile(const std::filesystem::path& path) {
    const auto text = Files::Read(path);
    return text && LoadFromJsonString(*text);
}

bool MinimapEventDatabase::SaveToJson(const std::string& fileName) const {
    // Writes the bare array of cohorts, the shape that `LoadFromJsonString` expects back.
    return Files::Write(fileName + ".json", Encryption::Encrypt(ToJsonText(ToJson(cohorts))));
}

} // namespace Vektal
