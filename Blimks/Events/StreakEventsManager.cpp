/*
 * Ties the event table to the player's record: it finds the event to offer, joins it, counts wins
 * and losses in it, and reports its end. The table lives in the manager, while the joined id and
 * both counters live in the record, so the static methods need both and do nothing or return
 * nothing when one is missing. The usual path is `GetActiveEvent`, `JoinEvent`, the two
 * level-result methods, then `GetEndedEvent` and `CompleteCurrentEvent`. Events are handed out as
 * copies, which stay valid when a download replaces the table.
 */
#include "Blimks/Events/StreakEventsManager.h"

#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Resources.h"
#include "engine/System/Application.h"
#include "engine/Util/Clock.h"
#include "model/Events/EventTime.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Record/IdLists.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

constexpr std::string_view VillageScene = "Collection";

void SaveWithoutSync() {
    if (BlimksSaveService* save = BlimksSaveService::Instance()) {
        save->Save(false);
    }
}

} // namespace

void StreakEventsManager::CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager) {
    auto* manager = Scenes::CreatePersistent<StreakEventsManager>("StreakEventsManager");
    SetInstance(manager);
    manager->Init(saveService, downloadManager);
}

// The built-in table is read before the download starts, so that a downloaded table replaces it
// and not the other way round. The download's callback captures this manager, which also owns the
// download.
void StreakEventsManager::Init(BlimksSaveService* saveService, IDownloadManager* downloadManager) {
    m_saveService = saveService;
    if (!m_database.LoadFromPlainJson(Resources::ReadText(BuiltInTable).value_or(""))) {
        Log::Warning("The built-in streak events could not be read.");
    }
    m_download = std::make_unique<EventTableDownload>(
        FileName, [this](std::string_view encrypted) { return m_database.LoadFromJsonString(encrypted); });
    m_download->Start(downloadManager);
}

std::string StreakEventsManager::Cohort() {
    return EventCohort(ConstantKeys::StreakEventsGroup, DefaultCohort);
}

// The lookup is by id over all cohorts, so a player whose cohort changes keeps the joined event.
// None comes back when nothing is joined, the table lacks the id, or the window does not hold
// `now`.
std::optional<StreakEventData> StreakEventsManager::JoinedRunningEvent(DateTime now) const {
    const BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    if (record == nullptr || record->currentStreakEventId.empty()) {
        return std::nullopt;
    }
    const StreakEventData* joined = m_database.GetEventDataById(record->currentStreakEventId);
    return joined != nullptr && joined->IsRunningAt(now) ? std::optional(*joined) : std::nullopt;
}

std::optional<StreakEventData> StreakEventsManager::GetActiveEvent() {
    StreakEventsManager* self = Instance();
    const auto now = EventTime::ServerNow();
    BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    if (self == nullptr || !now || record == nullptr) {
        return std::nullopt;
    }
    // This comes before the scene check, since a level also has to see the event that the player
    // has joined.
    if (auto joined = self->JoinedRunningEvent(*now)) {
        return joined;
    }
    // A joined event that is over is left in the record for the village's flow, which shows its end and clears it:
    // any earlier look (the HUD's badge, a level's start) would otherwise clear it unseen.
    if (Scenes::ActiveName() != VillageScene) {
        return std::nullopt;
    }
    // The index counts from zero and is -1 before the first win, so adding 2 gives the number of
    // the next level: -1 gives level 1, and 9 gives level 11.
    const StreakEventData* event =
        self->m_database.GetEventByDate(*now, record->highestLevelCompletedIndex + 2, Cohort(), Application::Version());
    // An event whose end was shown is not joined again.
    return event != nullptr && !IdLists::Has(record->streakEventsEnded, event->id) ? std::optional(*event)
                                                                                   : std::nullopt;
}

std::optional<StreakEventData> StreakEventsManager::GetEndedEvent() {
    StreakEventsManager* self = Instance();
    const auto now = EventTime::ServerNow();
    const BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    if (self == nullptr || !now || record == nullptr || record->currentStreakEventId.empty()) {
        return std::nullopt;
    }
    // An id that the table no longer holds is left alone.
    const StreakEventData* joined = self->m_database.GetEventDataById(record->currentStreakEventId);
    if (joined == nullptr) {
        return std::nullopt;
    }
    // Over means no time left: an event that the table now starts later is not over, and keeps its streak.
    const auto end = joined->EndDate();
    // An end equal to `now` already counts as over. An event whose start cannot be read has no
    // end, so it also passes on as ended.
    if (end && *end > *now) {
        return std::nullopt;
    }
    return *joined;
}

// The counters are not touched here; it is `CompleteCurrentEvent` that sets them to 0 before
// another event is joined.
void StreakEventsManager::JoinEvent(const StreakEventData& event) {
    if (BlimksPlayerData* record = BlimksSaveService::RecordIfAny()) {
        record->currentStreakEventId = event.id;
        SaveWithoutSync();
    }
}

void StreakEventsManager::CompleteCurrentEvent() {
    if (BlimksPlayerData* record = BlimksSaveService::RecordIfAny()) {
        // The id goes onto the ended list before it is cleared below. `GetActiveEvent` checks that
        // list, which stops the same event from being offered again while its window is still open
        // in the table.
        if (!record->currentStreakEventId.empty()) {
            IdLists::AddOnce(record->streakEventsEnded, record->currentStreakEventId);
        }
        record->currentStreakEventId.clear();
        record->currentStreakProgress = 0;
        record->userViewedStreakProgress = 0;
        SaveWithoutSync();
    }
}

// This goes by the device's clock, unlike the other lookups here, so the calendar can be filled
// before the server's time is known.
StreakEventData StreakEventsManager::GetNextStreakEventsData(int days) {
    const StreakEventsManager* self = Instance();
    const StreakEventData* next =
        self != nullptr ? self->m_database.GetNextEventInDays(
                              days, GameConstants::TryGetString(ConstantKeys::StreakEventsGroup).value_or(""),
                              Application::Version(), Clock::Now())
                        : nullptr;
    return next != nullptr ? *next : StreakEventData{};
}

// The rule gets the event and the old progress and returns the new one. Nothing is saved here, so
// the change lasts only once a later save writes the record. A result that comes in before the
// server's time is known, or outside the joined event's window, leaves the streak as it was.
void StreakEventsManager::ChangeProgress(int (*rule)(const StreakEventData&, int)) {
    StreakEventsManager* self = Instance();
    const auto now = EventTime::ServerNow();
    BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    if (self == nullptr || !now || record == nullptr) {
        return;
    }
    if (const auto joined = self->JoinedRunningEvent(*now)) {
        record->currentStreakProgress = rule(*joined, record->currentStreakProgress);
    }
}

void StreakEventsManager::RecordLevelWon() {
    ChangeProgress([](const StreakEventData&, int progress) { return StreakRule::AfterWin(progress); });
}

// At progress 3 a loss leaves 2 in a `OneDrop` event and 0 in a `CompleteDrop` one.
void StreakEventsManager::RecordLevelLost() {
    ChangeProgress([](const StreakEventData& event, int progress) {
        return StreakRule::AfterLoss(progress, event.streakLoseType);
    });
}

} // namespace Vektal
