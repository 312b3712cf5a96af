#pragma once

#include "Blimks/Events/EventTableDownload.h"
#include "engine/Core/Component.h"
#include "engine/Core/Singleton.h"
#include "engine/Util/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace Vektal {

/// A window of hours in which every player of the cohort plays without losing hearts.
struct UnlimitedHeartsEventData {
    template <class Visit>
    void Members(Visit& visit) {
        visit("id", id);
        visit("startDate", startDate);
        visit("hourDuration", hourDuration);
        visit("messageLocalizationId", messageLocalizationId);
    }

    /// UTC; none when the table's text cannot be read.
    [[nodiscard]] std::optional<DateTime> ParsedStartDate() const;

    std::string id;
    std::string startDate;
    int hourDuration = 0;
    std::string messageLocalizationId;
    /// Set for an event made here rather than read from a table.
    std::optional<DateTime> fixedStart;
};

struct UnlimitedHeartsCohortDataPair {
    template <class Visit>
    void Members(Visit& visit) {
        visit("cohort", cohort);
        visit("events", events);
    }

    std::string cohort;
    std::vector<UnlimitedHeartsEventData> events;
};

class UnlimitedHeartsEventDatabase {
public:
    /// The first event of the cohort's pairs whose window holds `date`.
    [[nodiscard]] const UnlimitedHeartsEventData* GetEventByDate(DateTime date, std::string_view cohort) const;

    void UpdateData(std::vector<UnlimitedHeartsCohortDataPair> list) {
        m_cohortDataList = std::move(list);
        m_isLoaded = true;
    }
    /// Whether a table has been read; until then there is no event at all.
    [[nodiscard]] bool IsLoaded() const { return m_isLoaded; }
    /// False, with nothing changed, when the text is not a list of cohorts. Throws `DecryptionError`.
    bool LoadFromJsonString(std::string_view encrypted);
    bool SaveToJson(const std::string& fileName) const;

private:
    std::vector<UnlimitedHeartsCohortDataPair> m_cohortDataList;
    bool m_isLoaded = false;
};

/// Which unlimited-hearts event is on now. There is no built-in table: until "UnlimitedHeartsEventDatabase.json" has
/// been downloaded and reads, there is none. The village flow keeps which event it granted.
class UnlimitedHeartsEventManager : public Component, public Singleton<UnlimitedHeartsEventManager> {
public:
    static constexpr const char* FileName = "UnlimitedHeartsEventDatabase.json";
    /// Set to 1 on this device once the new player's hour has been handed out.
    static constexpr const char* NewPlayerEventKey = "AB_UNLIMITED LIVES_ACTIVATED";
    static constexpr const char* NewPlayerEventGroup = "A";
    static constexpr const char* DefaultMessageKey = "UH_EventDesc";

    static void CreateInstance(IDownloadManager* downloadManager);

    /// The cohort's event at the device's UTC now; else, once on this device for a player who has won no level and
    /// whose "AB_INFINITE_LIVES" is "A", an hour starting now (not kept: use the answer that was given).
    [[nodiscard]] static std::optional<UnlimitedHeartsEventData> GetCurrentEvent();

    [[nodiscard]] UnlimitedHeartsEventDatabase& Database() { return m_database; }
    [[nodiscard]] const UnlimitedHeartsEventDatabase& Database() const { return m_database; }

private:
    void Init(IDownloadManager* downloadManager);

    UnlimitedHeartsEventDatabase m_database;
    std::unique_ptr<EventTableDownload> m_download;
};

} // namespace Vektal
