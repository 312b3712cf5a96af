#pragma once

#include "Blimks/Challenges/ChallengeTable.h"
#include "engine/Util/DateTime.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vektal {

/// One seasonal event: a goal (pop bubbles, use supers, win levels) to reach within a window of dates.
class SeasonalEventData {
public:
    template <class Visit>
    void Members(Visit& visit) {
        visit("ID", ID);
        visit("headerLocID", headerLocID);
        visit("objectiveIcon", objectiveIcon);
        visit("blurbID", blurbID);
        visit("missionType", missionType);
        visit("requiredLevel", requiredLevel);
        visit("superType", superType);
        visit("color", color);
        visit("startDateTime", startDateTime);
        visit("endDateTime", endDateTime);
        visit("amount", amount);
        visit("basePayToWinCost", basePayToWinCost);
        visit("filesToDownload", filesToDownload);
        visit("assetBundleName", assetBundleName);
    }

    std::string ID;
    std::string headerLocID;
    std::string objectiveIcon;
    /// A format text whose "{0}" takes `amount`.
    std::string blurbID;
    EventMissionType missionType = EventMissionType::PopBubbles;
    int requiredLevel = 0;
    /// Super type names that count for `UseSuper` and `WinLevels`; empty counts any.
    std::vector<std::string> superType;
    /// Colour masks that count for `PopBubbles`; empty counts every coloured bubble.
    std::vector<int> color;
    std::string startDateTime = "mm/dd/yyyy hh:mm:ss";
    std::string endDateTime = "mm/dd/yyyy hh:mm:ss";
    /// Worked out from the texts after a load; the minimum date until then (and for a text that cannot be read).
    DateTime parsedStartTime;
    DateTime parsedEndTime;
    int amount = 0;
    int basePayToWinCost = 0;
    /// Content files that must be downloaded before the event may start.
    std::vector<std::string> filesToDownload;
    std::string assetBundleName;
};

struct SeasonalEventCohort {
    template <class Visit>
    void Members(Visit& visit) {
        visit("name", name);
        visit("seasonalEvents", seasonalEvents);
    }

    /// The first event of that id; null when the cohort has none.
    [[nodiscard]] const SeasonalEventData* GetSeasonalEventInfo(std::string_view id) const;
    /// Highest required level first; equal levels by id, descending.
    void Sort();

    std::string name = "CONTROL";
    std::vector<SeasonalEventData> seasonalEvents;
};

/// The seasonal events by cohort, in table order. Downloaded as "SeasonalEventDatabase.json": this object as encrypted
/// JSON (enums as numbers).
class SeasonalEventDatabase {
public:
    static constexpr const char* DefaultCohortName = "CONTROL";

    template <class Visit>
    void Members(Visit& visit) {
        visit("m_spreadSheetId", m_spreadSheetId);
        visit("m_tableNameInSheet", m_tableNameInSheet);
        visit("cohorts", cohorts);
    }

    /// The events of the first cohort of that name; empty for an empty or unknown name.
    [[nodiscard]] std::vector<SeasonalEventData> GetSeasonalEventsForCohort(std::string_view name) const;
    /// The event of that id in the cohort (an empty name is "CONTROL"), else in "CONTROL"; null when neither has it.
    [[nodiscard]] const SeasonalEventData* GetSeasonalEventInfo(std::string_view id, std::string_view cohortName) const;
    /// Every cohort's event of that id, by cohort name.
    [[nodiscard]] std::map<std::string, const SeasonalEventData*>
    GetSeasonalEventsFromAnyCohort(std::string_view id) const;
    /// From such a map: "CONTROL"'s when it has one, else the first in table order; null for an empty map.
    [[nodiscard]] const SeasonalEventData* PickFromAnyCohort(std::string_view id) const;
    /// The first event of the cohort (or of the first cohort, when none has that name) whose window meets the next
    /// `days` days of the device's clock; an empty record (empty id) when none does.
    [[nodiscard]] SeasonalEventData GetNextSeasonalEventDataForDays(int days, std::string_view cohort,
                                                                    DateTime localNow) const;
    /// Works out every event's parsed start and end from its texts; an unreadable text leaves the parsed time as it
    /// was.
    void ParseDateTimesInData();

    /// Reads an encrypted table, with its dates parsed. For anything that is not one it gives false and leaves the
    /// table empty, so that no event runs until a good download comes. Throws `DecryptionError` (the table empty).
    bool LoadFromJsonString(std::string_view encrypted);
    /// The same for a plain JSON text, as the built-in copy is kept. Its dates are not parsed: its events never run.
    bool LoadFromPlainJson(std::string_view text);
    /// Writes the encrypted table to `name` + ".json".
    bool SaveToJson(const std::string& name) const;

    std::string m_spreadSheetId;
    std::string m_tableNameInSheet;
    std::vector<SeasonalEventCohort> cohorts;
};

} // namespace Vektal
