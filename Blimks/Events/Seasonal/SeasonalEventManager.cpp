/*
 * Picks which seasonal event the player gets, counts progress towards its goal and keeps it in the
 * saved player record. The scan behind Init copies a definition into the static seasonalEventData
 * and writes a new state to the record. GetCurrentSeasonalEventState later rebuilds a detached
 * state from that record and sets the static again as a side effect, so it has to run before
 * anything that reads Current(). Level hooks add to such a detached copy, and
 * SetNewSeasonalEventData is the step that writes it back and saves.
 */
#include "Blimks/Events/Seasonal/SeasonalEventManager.h"

#include "Blimks/Rewards/RewardSystemService.h"
#include "BubbleShooterFramework/Bubbles/ColoredBubbleBase.h"
#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Guid.h"
#include "model/Events/EventGoal.h"
#include "model/Events/EventTime.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Downloads/DownloadManager.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>
#include <fmt/format.h>

namespace Vektal {

// Shared by all states. It is assigned in place, so a pointer taken from Current() sees a
// different event after the next rebuild or scan.
std::optional<SeasonalEventData> ActiveSeasonalEvent::seasonalEventData;
BlimksSaveService* SeasonalEventManager::s_saveService = nullptr;
IDownloadManager* SeasonalEventManager::s_downloadManager = nullptr;

namespace {

// Falls back to the global service, so the static methods also work when no service was handed to
// Setup.
BlimksSaveService* SaveService(BlimksSaveService* kept) {
    return kept != nullptr ? kept : BlimksSaveService::Instance();
}

// A definition here does not prove that an event is active: the scan also leaves candidates behind
// that failed their test.
const SeasonalEventData* Current() {
    return ActiveSeasonalEvent::seasonalEventData ? &*ActiveSeasonalEvent::seasonalEventData : nullptr;
}

// Both ends are exclusive, so the exact start moment is still outside. While the server's time is
// unknown the answer is false and no event can start.
bool IsInWindowNow(const SeasonalEventData& event) {
    const auto now = EventTime::ServerNow();
    return now && event.parsedStartTime < *now && *now < event.parsedEndTime;
}

} // namespace

// The state

ActiveSeasonalEvent::ActiveSeasonalEvent(std::string id, std::string cohort)
    : seasonalEventId(std::move(id)), seasonCohort(std::move(cohort)) {}

// Used when rebuilding from the record; playerAccepted is stored as playerHasSeen.
ActiveSeasonalEvent::ActiveSeasonalEvent(std::string id, std::string cohort, int progress, bool playerAccepted,
                                         bool paidToWin)
    : seasonalEventId(std::move(id)),
      seasonCohort(std::move(cohort)),
      progress(progress),
      playerHasSeen(playerAccepted),
      paidToWin(paidToWin) {}

// Adds to this copy only. A bubble that is not a ColoredBubbleBase is dropped before its colour
// mask is looked at, whatever mask it would report.
void ActiveSeasonalEvent::BubblePopped(const IBubble& bubble) {
    const SeasonalEventData* event = Current();
    if (event == nullptr || event->missionType != EventMissionType::PopBubbles ||
        dynamic_cast<const ColoredBubbleBase*>(&bubble) == nullptr) {
        return;
    }
    progress += EventGoal::PopCount(static_cast<int>(bubble.GetBubbleColorMask()), event->color);
}

void ActiveSeasonalEvent::SuperActivated(std::string_view super) {
    const SeasonalEventData* event = Current();
    if (event != nullptr && event->missionType == EventMissionType::UseSuper) {
        progress += EventGoal::SuperCount(event->superType, super);
    }
}

// Wins go through the same SuperCount test as activated supers, so the event's superType takes
// part in counting wins too.
void ActiveSeasonalEvent::WinLevel(std::string_view super) {
    const SeasonalEventData* event = Current();
    if (event != nullptr && event->missionType == EventMissionType::WinLevels) {
        progress += EventGoal::SuperCount(event->superType, super);
    }
}

float ActiveSeasonalEvent::GetProgressRatio() const {
    const SeasonalEventData* event = Current();
    return event != nullptr ? EventGoal::ProgressRatio(progress, event->amount) : 0.0F;
}

// After the end the result is negative rather than none: an end at 12:00 read at 12:05 gives minus
// five minutes. None means that the time left cannot be told.
std::optional<TimeSpan> ActiveSeasonalEvent::timeRemaining() const {
    const SeasonalEventData* event = Current();
    const auto now = EventTime::ServerNow();
    if (event == nullptr || !now) {
        return std::nullopt;
    }
    return event->parsedEndTime - *now;
}

std::string ActiveSeasonalEvent::TimeRemainingText() const {
    return EventTime::CountdownText(timeRemaining());
}

// A result of 0 can also mean that no definition is set, so it must not be read as a price on its
// own.
int ActiveSeasonalEvent::PayToWinCost() const {
    const SeasonalEventData* event = Current();
    return event != nullptr ? EventGoal::PayToWinCost(event->basePayToWinCost, progress, event->amount) : 0;
}

// The start time was stamped with Clock::UtcNow by the activation scan, so the same clock is used
// here. Mixing in the server's time would add the difference between the two clocks.
TimeSpan ActiveSeasonalEvent::TimeSpent() const {
    BlimksSaveService* save = BlimksSaveService::Instance();
    if (Current() == nullptr || save == nullptr) {
        return {};
    }
    return Clock::UtcNow() - save->GetPlayerData().activeSeasonalEventPlayerStartTime;
}

std::string ActiveSeasonalEvent::ToString() const {
    return fmt::format("seasonalEventId: '{}', progress: '{}', playerHasSeen: '{}', seasonCohort: '{}'",
                       seasonalEventId, progress, playerHasSeen, seasonCohort);
}

// The manager

void SeasonalEventManager::CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager) {
    auto* manager = Scenes::CreatePersistent<SeasonalEventManager>("SeasonalEventManager");
    SetInstance(manager);
    manager->Setup(saveService, downloadManager);
}

void SeasonalEventManager::Setup(BlimksSaveService* saveService, IDownloadManager* downloadManager) {
    s_saveService = saveService;
    s_downloadManager = downloadManager;
    // The static outlives any manager, so a definition from an earlier one is dropped before the
    // table is loaded.
    ActiveSeasonalEvent::seasonalEventData.reset();
    // A failed read is only logged; the download started below can still fill the table.
    if (!m_seasonalEventDatabase.LoadFromPlainJson(Resources::ReadText(BuiltInTable).value_or(""))) {
        Log::Warning("The built-in seasonal events could not be read.");
    }
    // The callback captures this, which holds because the manager owns m_download and OnDestroy
    // resets it. Its result tells whether the downloaded table could be read.
    m_download = std::make_unique<EventTableDownload>(jsonFileName, [this](std::string_view encrypted) {
        return m_seasonalEventDatabase.LoadFromJsonString(encrypted);
    });
    m_download->Start(downloadManager);
}

// Read anew on each call, so a changed constant affects the next scan. An event already running
// keeps the cohort name stored in the record.
std::string SeasonalEventManager::currentCohort() {
    return GameConstants::TryGetString(ConstantKeys::SeasonalDataGroup).value_or(DefaultCohortName);
}

// Asking for the state does double work: it detects a running event and, if there is one,
// publishes its definition for Current().
void SeasonalEventManager::Init() {
    SeasonalEventManager* self = Instance();
    if (self == nullptr || GetCurrentSeasonalEventState()) {
        return;
    }
    self->CheckWhichSeasonalEventIsActive();
}

void SeasonalEventManager::CheckWhichSeasonalEventIsActive() {
    BlimksSaveService* save = SaveService(s_saveService);
    if (m_seasonalEventDatabase.cohorts.empty() || save == nullptr) {
        return;
    }
    BlimksPlayerData& record = save->GetPlayerData();
    // Any saved id ends the scan, so at most one event is active. From Init this branch is reached
    // only when the id's definition could not be found.
    if (!record.activeSeasonalEventId.empty()) {
        // An id whose definition is gone blocks newer events, as it always has.
        static_cast<void>(GetCurrentSeasonalEventState());
        return;
    }
    const std::string cohort = currentCohort();
    for (const SeasonalEventData& event : m_seasonalEventDatabase.GetSeasonalEventsForCohort(cohort)) {
        // Missing files end the scan instead of skipping the event, so a later event cannot
        // overtake an earlier one. With A's files missing and B ready, nothing starts until A's
        // files are there.
        if (!HaveSeasonalEventFilesDownloaded(event)) {
            break;
        }
        // Ids enter this list on activation and survive a reset, which is what limits an event to
        // one run per player.
        if (std::ranges::find(record.seasonalEventsPlayed, event.ID) != record.seasonalEventsPlayed.end()) {
            continue;
        }
        // Set before the test, so a candidate that fails the level or window check stays here as
        // the current definition although nothing is active.
        ActiveSeasonalEvent::seasonalEventData = event;
        if (!IsSeasonalEventInProgress(&event)) {
            continue;
        }
        // The short constructor leaves progress at 0 and both flags false, so the event begins
        // unseen and unpaid.
        const ActiveSeasonalEvent state(event.ID, cohort);
        // Has to precede SetNewSeasonalEventData, which saves the record; set afterwards, the
        // start time would miss that save.
        record.activeSeasonalEventPlayerStartTime = Clock::UtcNow();
        SetNewSeasonalEventData(state, true);
        // Each activation overwrites the key with the first ten characters of a new GUID, so the
        // value differs from one run of an event to the next.
        Preferences::SetString(GuidKey, Guid::New().substr(0, 10));
        Preferences::Save();
        Halvex::Analytics::LevelsChallenge_Event(QuestEffector::STARTED, state.seasonalEventId);
        // Two events that run at once would otherwise both be marked played, and the first never be seen.
        break;
    }
}

// Returns a snapshot: changing it leaves the record alone until it is passed to
// SetNewSeasonalEventData.
std::optional<ActiveSeasonalEvent> SeasonalEventManager::GetCurrentSeasonalEventState() {
    SeasonalEventManager* self = Instance();
    BlimksSaveService* save = SaveService(s_saveService);
    if (self == nullptr || save == nullptr) {
        return std::nullopt;
    }
    const BlimksPlayerData& record = save->GetPlayerData();
    if (record.activeSeasonalEventId.empty()) {
        return std::nullopt;
    }
    const SeasonalEventDatabase& table = self->m_seasonalEventDatabase;
    // The cohort saved at activation is tried first, not the present one, so a player moved to
    // another group keeps the event. Only if that finds nothing are all cohorts searched by id.
    const SeasonalEventData* event =
        table.GetSeasonalEventInfo(record.activeSeasonalEventId, record.activeSeasonalEventCohortName);
    if (event == nullptr) {
        event = table.PickFromAnyCohort(record.activeSeasonalEventId);
    }
    if (event == nullptr) {
        // The static is left as it was here, so callers must check the returned state before
        // relying on Current().
        return std::nullopt;
    }
    // Copied rather than pointed to, because a finished download can replace the table while
    // screens still read the definition.
    ActiveSeasonalEvent::seasonalEventData = *event;
    return ActiveSeasonalEvent(record.activeSeasonalEventId, record.activeSeasonalEventCohortName,
                               record.activeSeasonalEventProgress, record.activeSeasonalEventPlayerHasSeen,
                               record.activeSeasonalEventPaidToWin);
}

// The state must be fetched first, since that sets the definition whose window
// seasonalEventInProgress tests.
std::unique_ptr<LevelCount> SeasonalLevelCount::Start() {
    auto state = SeasonalEventManager::GetCurrentSeasonalEventState();
    return state && SeasonalEventManager::seasonalEventInProgress()
               ? std::make_unique<SeasonalLevelCount>(std::move(*state))
               : nullptr;
}

// Writes the copy's total, not an increment: a level set up at 40 that counted 7 stores 47,
// whatever the record held in between.
void SeasonalLevelCount::LevelWon(std::string_view super) {
    m_state.WinLevel(super);
    SeasonalEventManager::SetNewSeasonalEventData(m_state, true);
}

bool SeasonalEventManager::seasonalEventInProgress() {
    const SeasonalEventData* event = Current();
    return event != nullptr && IsInWindowNow(*event);
}

bool SeasonalEventManager::IsSeasonalEventInProgress(const SeasonalEventData* data) const {
    const SeasonalEventData* event = data != nullptr ? data : Current();
    BlimksSaveService* save = SaveService(s_saveService);
    if (event == nullptr || save == nullptr) {
        return false;
    }
    // The index counts from zero, so the next level's number is index + 2. With index 8, nine
    // levels are done, level 10 is next, and an event requiring 10 passes.
    return save->GetPlayerData().highestLevelCompletedIndex + 2 >= event->requiredLevel && IsInWindowNow(*event);
}

bool SeasonalEventManager::HaveSeasonalEventFilesDownloaded(const SeasonalEventData& data) {
    // An event without files passes at once. With files, a missing download manager makes the
    // check fail, and so does one refused name, which keeps the event from starting.
    return std::ranges::all_of(data.filesToDownload, [](const std::string& file) {
        if (!DownloadManager::IsPlainFileName(file)) {
            Log::Warning("The seasonal event's file {} is no plain file name and is never downloaded", file);
            return false;
        }
        return s_downloadManager != nullptr && s_downloadManager->IsDownloaded(file);
    });
}

const SeasonalEventData* SeasonalEventManager::GetSeasonalEventData(std::string_view seasonalId) const {
    return GetSeasonalEventData(seasonalId, currentCohort());
}

const SeasonalEventData* SeasonalEventManager::GetSeasonalEventData(std::string_view seasonalId,
                                                                    std::string_view cohort) const {
    return m_seasonalEventDatabase.GetSeasonalEventInfo(seasonalId, cohort);
}

// Looks the definition up by the state's own cohort and does not search the others. An event found
// only through PickFromAnyCohort therefore never counts as complete here, though
// ShouldRewardPlayerIfSeasonalEventComplete can hold for it.
bool SeasonalEventManager::HasCompletedSeasonalEvent() {
    const auto state = GetCurrentSeasonalEventState();
    const SeasonalEventManager* self = Instance();
    if (!state || self == nullptr) {
        return false;
    }
    const SeasonalEventData* event = self->GetSeasonalEventData(state->seasonalEventId, state->seasonCohort);
    return event != nullptr && state->progress >= event->amount;
}

bool SeasonalEventManager::ShouldRewardPlayerIfSeasonalEventComplete() {
    const auto state = GetCurrentSeasonalEventState();
    // Read after the state is rebuilt, so both describe the same event. Reaching the goal exactly
    // is enough: 50 of 50 qualifies.
    const SeasonalEventData* event = Current();
    return state && event != nullptr && state->progress >= event->amount && !state->seasonalEventId.empty();
}

// An unknown server time makes seasonalEventInProgress false, so an active event then counts as
// having an update.
bool SeasonalEventManager::HasUpdates() {
    const auto state = GetCurrentSeasonalEventState();
    const SeasonalEventData* event = Current();
    return state && (!seasonalEventInProgress() || (event != nullptr && state->progress >= event->amount) ||
                     !state->playerHasSeen);
}

void SeasonalEventManager::SetNewSeasonalEventData(const ActiveSeasonalEvent& active, bool shouldSync) {
    BlimksSaveService* save = SaveService(s_saveService);
    if (save == nullptr) {
        return;
    }
    BlimksPlayerData& record = save->GetPlayerData();
    // Runs on every save of progress, not just the first, so the search keeps the id from being
    // added again.
    if (std::ranges::find(record.seasonalEventsPlayed, active.seasonalEventId) == record.seasonalEventsPlayed.end()) {
        record.seasonalEventsPlayed.push_back(active.seasonalEventId);
    }
    // The seen progress and the start time are not part of the state and stay untouched, so the
    // HUD can still animate from the old value.
    record.activeSeasonalEventId = active.seasonalEventId;
    record.activeSeasonalEventCohortName = active.seasonCohort;
    record.activeSeasonalEventProgress = active.progress;
    record.activeSeasonalEventPlayerHasSeen = active.playerHasSeen;
    record.activeSeasonalEventPaidToWin = active.paidToWin;
    save->Save(shouldSync);
}

void SeasonalEventManager::ResetSeasonalEventData() {
    BlimksSaveService* save = SaveService(s_saveService);
    if (save == nullptr) {
        return;
    }
    BlimksPlayerData& record = save->GetPlayerData();
    // The empty id is what makes GetCurrentSeasonalEventState return none. The static definition
    // is not cleared, so Current() goes on returning the finished event.
    record.activeSeasonalEventId.clear();
    record.activeSeasonalEventCohort = 0;
    record.activeSeasonalEventProgress = 0;
    // SetNewSeasonalEventData does not write this field, so without the reset the next event's
    // meter would start from the old event's count.
    record.activeSeasonalEventSeenProgress = 0;
    record.activeSeasonalEventPlayerHasSeen = false;
    record.activeSeasonalEventPaidToWin = false;
    save->Save(false);
}

float SeasonalEventManager::GetUserViewedProgress() {
    // Called only to refresh the static definition; the state itself is not needed.
    static_cast<void>(GetCurrentSeasonalEventState());
    BlimksSaveService* save = SaveService(s_saveService);
    const SeasonalEventData* event = Current();
    if (save == nullptr || event == nullptr) {
        return 0.0F;
    }
    return EventGoal::ProgressRatio(save->GetPlayerData().activeSeasonalEventSeenProgress, event->amount);
}

void SeasonalEventManager::UpdateUserViewedProgress() {
    if (BlimksSaveService* save = SaveService(s_saveService)) {
        BlimksPlayerData& record = save->GetPlayerData();
        // Takes the saved progress, so counts of an unfinished level are not included. Read
        // GetUserViewedProgress first if the old value is still wanted.
        record.activeSeasonalEventSeenProgress = record.activeSeasonalEventProgress;
        save->Save(false);
    }
}

// Nothing is remembered here: each call asks for another reward, so a caller must keep the result
// it shows and grants. An empty reward means that a service is missing.
RewardData SeasonalEventManager::GetReward() {
    RewardSystemService* rewards = RewardSystemService::Instance();
    BlimksSaveService* save = SaveService(s_saveService);
    if (rewards == nullptr || save == nullptr) {
        return {};
    }
    return rewards->GetRewardForChestType(save->GetPlayerData().highestLevelCompletedIndex, ChestType::Jeweled);
}

// Returned by value, so the result stays valid if the table is reloaded. The days are measured
// from Clock::Now, not from the server's time.
SeasonalEventData SeasonalEventManager::GetNextSeasonalEventInDays(int days) {
    const SeasonalEventManager* self = Instance();
    if (self == nullptr) {
        return {};
    }
    return self->m_seasonalEventDatabase.GetNextSeasonalEventDataForDays(
        days, GameConstants::TryGetString(ConstantKeys::SeasonalDataGroup).value_or(""), Clock::Now());
}

} // namespace Vektal
