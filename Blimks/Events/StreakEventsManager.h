#pragma once

#include "Blimks/Events/EventTableDownload.h"
#include "Blimks/Events/StreakEvents.h"
#include "engine/Core/Component.h"
#include "engine/Core/Singleton.h"

namespace Vektal {

class BlimksSaveService;

/// Which streak event applies to the player, and the player's streak in it, which the collection record keeps
/// (`currentStreakEventId`, `currentStreakProgress`, `userViewedStreakProgress`).
///
/// The table is the built-in "Events/StreakEventsDatabase.json" until "StreakEventsDatabaseV3.json" has been
/// downloaded and reads. The cohort is the constant "STREAK_EVENTS_GROUP_NEW" ("A" when empty). All windows are held
/// against the server's clock: until it is known no event is active, none ends and nothing is cleared.
class StreakEventsManager : public Component, public Singleton<StreakEventsManager> {
public:
    static constexpr const char* FileName = "StreakEventsDatabaseV3.json";
    static constexpr const char* BuiltInTable = "Events/StreakEventsDatabase.json";
    static constexpr const char* DefaultCohort = "A";

    /// Once, at start-up.
    static void CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager);

    /// The joined event while its window runs (in any scene, whatever the cohort is now); else, in the village only,
    /// the first event of the cohort that the player may join. A joined event whose window is over is not active, but
    /// stays joined until `CompleteCurrentEvent`, so that its end can be shown.
    [[nodiscard]] static std::optional<StreakEventData> GetActiveEvent();
    /// The joined event once its window is over, before anything clears it: the player is owed its ended popup.
    [[nodiscard]] static std::optional<StreakEventData> GetEndedEvent();
    /// Stores the event's id as the joined one, and saves without a sync.
    static void JoinEvent(const StreakEventData& event);
    /// Leaves the event: no id, both counters 0, saved without a sync.
    static void CompleteCurrentEvent();
    /// For the calendar: the next event of the cohort within `days` days, or an empty record (empty id).
    [[nodiscard]] static StreakEventData GetNextStreakEventsData(int days);

    /// A won level climbs the streak of the joined, running event; saved with the win.
    static void RecordLevelWon();
    /// A lost level drops it by the event's rule.
    static void RecordLevelLost();

    /// The cohort in use.
    [[nodiscard]] static std::string Cohort();
    [[nodiscard]] StreakEventsDatabase& Database() { return m_database; }

private:
    void Init(BlimksSaveService* saveService, IDownloadManager* downloadManager);
    [[nodiscard]] std::optional<StreakEventData> JoinedRunningEvent(DateTime now) const;
    static void ChangeProgress(int (*rule)(const StreakEventData&, int));

    StreakEventsDatabase m_database;
    BlimksSaveService* m_saveService = nullptr;
    std::unique_ptr<EventTableDownload> m_download;
};

} // namespace Vektal
