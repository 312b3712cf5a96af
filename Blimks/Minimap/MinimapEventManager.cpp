/*
 * Decides which minimap event the player has now or soon, and keeps the player's progress in it.
 * The table starts as the built-in one and is replaced when a downloaded one is on the device;
 * event files are requested once the table, the server's time and the game constants are there.
 * `GetActiveOrUpcomingEvent` is the centre: it returns the event named in the save, or picks one
 * by date, level and downloaded files and writes its id to the save. Most other queries go through
 * it. Progress, outcomes and popup flags live in the player's save record, and completing the
 * event clears them.
 */
#include "Blimks/Minimap/MinimapEventManager.h"

#include "Blimks/Village/Costumes/CostumesManager.h"
#include "BubbleShooterFramework/Deferred/TPImageEx.h"
#include "BubbleShooterFramework/Device/QualitySettingsManager.h"
#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"
#include "engine/Util/Saturating.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Encryption/Encryption.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

bool IsSet(const std::string& name) {
    return !name.empty();
}

} // namespace

void MinimapEventManager::CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager) {
    auto* manager = Scenes::CreatePersistent<MinimapEventManager>("MinimapEventManager");
    manager->Init(saveService, downloadManager);
    SetInstance(manager);
}

void MinimapEventManager::Init(BlimksSaveService* saveService, IDownloadManager* downloadManager) {
    // The built-in table comes first so that there is something to use until a downloaded one
    // replaces it.
    m_builtIn = Resources::Load<MinimapEventDatabase>("Catalogues/MinimapEventDatabase");
    m_database = m_builtIn.Get();
    m_saveService = saveService;
    m_downloadManager = downloadManager;
    // The constants may have come before this manager, so both cases are handled. The handler
    // needs the table and the download manager, which is why those fields are set above.
    if (GameConstants::ConstantsLoaded()) {
        HandleConstantsLoaded();
    } else {
        GameConstants::ConstantsLoadedEvent.Add(this, &MinimapEventManager::HandleConstantsLoaded);
    }
    ServerTime::ServerTimeFetchedEvent.Add(this, &MinimapEventManager::HandleServerTimeFetched);
    Scenes::UnloadedEvent.Add(this, [this](const std::string& /*scene*/) { FreeReplacedTables(); });
    // Coming back from a pause asks for the files again, which gives another chance to those that
    // did not arrive earlier.
    Engine::PauseEvent.Add(this, [this](bool paused) {
        if (!paused) {
            RequestEventFiles();
        }
    });
    // The saved flag says that the rewards of the active event are already paid. Completing the
    // event here puts its id among the played ones, so it is not offered again.
    if (const BlimksPlayerData* record = Record(); record != nullptr && record->activeMinimapEventRewardsGiven) {
        CompleteCurrentEvent();
    }
    // The event's art finds its atlases by the names that the event gives them.
    TPImageEx::EventFileOf = [](const std::string& key) -> std::string {
        // The manager is looked up at each call and not captured, so the hook gives an empty name
        // when there is no instance. The lookup of the event may itself pick one and record it.
        MinimapEventManager* manager = Instance();
        const MinimapEventData* event = manager != nullptr ? manager->GetActiveOrUpcomingEvent() : nullptr;
        if (event == nullptr) {
            return {};
        }
        const auto found = event->filesToDownload.find(key);
        return found != event->filesToDownload.end() ? found->second : std::string();
    };
    // A table already on the device is put to use before a newer one is requested, so the events
    // do not wait for the network.
    LoadDownloadedTable();
    if (m_downloadManager == nullptr) {
        return;
    }
    // Subscribed before the request below, so that its result reaches `HandleDownloadResult`.
    m_downloadManager->DownloadResultEvent.Add(this, &MinimapEventManager::HandleDownloadResult);
    if (m_downloadManager->IsInitialized()) {
        TryDownloadTable();
    } else {
        m_downloadManager->InitializedEvent.Add(this, &MinimapEventManager::TryDownloadTable);
    }
}

void MinimapEventManager::OnDestroy() {
    GameConstants::ConstantsLoadedEvent.RemoveAll(this);
    ServerTime::ServerTimeFetchedEvent.RemoveAll(this);
    Engine::PauseEvent.RemoveAll(this);
    if (m_downloadManager != nullptr) {
        m_downloadManager->InitializedEvent.RemoveAll(this);
        m_downloadManager->DownloadResultEvent.RemoveAll(this);
    }
}

// Runs once, then unsubscribes. The cohort must be set before the files are requested, because the
// request looks the events up by it.
void MinimapEventManager::HandleConstantsLoaded() {
    GameConstants::ConstantsLoadedEvent.RemoveAll(this);
    m_cohort = GameConstants::GetString(ConstantKeys::MinimapEventGroup);
    RequestEventFiles();
}

// The time is not read here; its arrival is one of the conditions that `RequestEventFiles` waits
// for.
void MinimapEventManager::HandleServerTimeFetched() {
    ServerTime::ServerTimeFetchedEvent.RemoveAll(this);
    RequestEventFiles();
}

void MinimapEventManager::LoadDownloadedTable() {
    if (m_downloadManager == nullptr || !m_downloadManager->IsDownloaded(jsonFileName)) {
        return;
    }
    // A file that is damaged or does not decrypt leaves an empty table: no event until a good one arrives.
    auto table = std::make_unique<MinimapEventDatabase>();
    try {
        const auto path = m_downloadManager->GetDownloadedFilePath(jsonFileName);
        if (!path || !table->LoadFromJsonFile(*path)) {
            Log::Warning("{} does not read as a list of cohorts", jsonFileName);
        }
    } catch (const DecryptionError& error) {
        Log::Warning("{} cannot be decrypted: {}", jsonFileName, error.what());
    }
    SetDatabase(std::move(table));
    // The new table may name files that the old one did not.
    RequestEventFiles();
}

// Requests the table when it is missing or out of date; the rest happens in `HandleDownloadResult`
// when the download ends.
void MinimapEventManager::TryDownloadTable() {
    if (m_downloadManager != nullptr && !m_downloadManager->IsDownloadedAndUpToDate(jsonFileName)) {
        m_downloadManager->RequestDownload(jsonFileName, DownloadPriority::Normal);
    }
}

void MinimapEventManager::HandleDownloadResult(const std::string& fileName, bool isSuccessful) {
    // Results for art and level files need no handling: whether they are there is checked when an
    // event is picked.
    if (isSuccessful && fileName == jsonFileName) {
        LoadDownloadedTable();
    }
}

// Takes ownership of the new table and makes it current; a null one brings back the built-in
// table. The old downloaded table is set aside and not freed, since others may still hold pointers
// to its events. Moving the `unique_ptr` does not move the table, so those pointers stay good.
void MinimapEventManager::SetDatabase(std::unique_ptr<MinimapEventDatabase> database) {
    if (m_downloaded) {
        m_replaced.push_back(std::move(m_downloaded));
    }
    m_downloaded = std::move(database);
    m_database = m_downloaded ? m_downloaded.get() : m_builtIn.Get();
}

void MinimapEventManager::FreeReplacedTables() {
    // Only scene objects keep an event of the table past the frame (the HUD, the minimap's map). Once the last scene
    // has closed, and before the next one opens, none is left.
    const std::vector<Node*>& roots = Scenes::Roots();
    // When the roots do not match this state, the tables simply stay until a later scene unload
    // finds that they do.
    if (roots.size() == 2 && roots.front()->Name().empty()) {
        m_replaced.clear();
    }
}

// Returning early loses nothing: the constants, the server's time, a newly loaded table and the
// end of a pause each lead here again. If the constants come first and the time second, the second
// call is the one that gets through.
void MinimapEventManager::RequestEventFiles() {
    if (!isInitialized() || m_downloadManager == nullptr) {
        return;
    }
    // Goes over all the cohort's events and not just the current one, so that the files of a later
    // event can be on the device before its time comes.
    for (const MinimapEventData* event : m_database->GetMinimapEventData(m_cohort)) {
        for (const auto& [key, file] : event->filesToDownload) {
            if (IsSet(file)) {
                m_downloadManager->RequestDownload(file, DownloadPriority::Normal);
            }
        }
        for (const std::string& file : event->levelsFileList.value_or(std::vector<std::string>{})) {
            if (IsSet(file)) {
                m_downloadManager->RequestDownload(file, DownloadPriority::Normal);
            }
        }
    }
}

// Falls back to the service's instance when the reference from `Init` is empty. The result points
// into the service's live data, so writing through it changes the player's record. It is null when
// there is no service, which callers must check.
BlimksPlayerData* MinimapEventManager::Record() const {
    BlimksSaveService* service = m_saveService ? m_saveService.Get() : BlimksSaveService::Instance();
    return service != nullptr ? &service->GetPlayerData() : nullptr;
}

// Outcome dates use the server's time, marked as UTC, and so do not follow the device's clock.
DateTimeOffset MinimapEventManager::Now() {
    return DateTimeOffset(ServerTime::GetCurrentServerDateTime().WithKind(DateTimeKind::Utc));
}

// Queries

bool MinimapEventManager::isInitialized() const {
    // The table holds the events, the time places them, and the constants give the cohort; without
    // any one of them no event can be chosen.
    return m_database != nullptr && ServerTime::IsServerTimeFetched() && GameConstants::ConstantsLoaded();
}

std::vector<const MinimapEventData*> MinimapEventManager::GetAllMinimapEvents() const {
    return isInitialized() ? m_database->GetMinimapEventData(m_cohort) : std::vector<const MinimapEventData*>{};
}

// Not a plain query: when the save names no usable event, this picks one, stores its id and sends
// the STARTED analytics event. So even a call to `isComingSoon` can start one. Low-end devices get
// no event.
const MinimapEventData* MinimapEventManager::GetActiveOrUpcomingEvent() {
    BlimksPlayerData* record = Record();
    if (!isInitialized() || record == nullptr || QualitySettingsManager::IsLowEndDevice()) {
        return nullptr;
    }
    if (!record->activeMinimapEventId.empty()) {
        // The dates are not checked here, so a recorded event is returned even after its end,
        // until it is completed or cleared. That lets callers still deal with one whose time is
        // up. An id that the table no longer has for this cohort falls through to a new choice.
        if (const MinimapEventData* active = m_database->GetMinimapEventData(record->activeMinimapEventId, m_cohort)) {
            return active;
        }
    }
    const DateTime now = ServerTime::GetCurrentServerDateTime().WithKind(DateTimeKind::Utc);
    const MinimapEventData* chosen = nullptr;
    for (const MinimapEventData* event : m_database->GetMinimapEventData(m_cohort)) {
        const auto start = event->parsedStartTime();
        const auto end = event->parsedEndTime();
        if (!start || !end) {
            Log::Error("null parsedStartTime or null parsedEndTime for event {}", event->ID);
            continue;
        }
        // The window opens `hoursBeforeComingSoon` before the start and closes at the end, which
        // is itself outside. With a start at 12:00 on the 10th and 24 hours, it opens at 12:00 on
        // the 9th. Events already played, or outside the player's level, are passed over.
        if (start->AddHours(-event->hoursBeforeComingSoon) <= now && now < *end &&
            std::ranges::find(record->minimapEventsPlayed, event->ID) == record->minimapEventsPlayed.end() &&
            LevelRequirementMet(*event)) {
            chosen = event;
            // The first match in table order wins, so the order of the table sets the priority.
            break;
        }
    }
    // Files are checked for the chosen event alone. If they are not there yet, no later event
    // takes its place, and as nothing is recorded the next call tries again.
    if (chosen == nullptr || !DownloadRequirementMet(*chosen)) {
        return nullptr;
    }
    record->activeMinimapEventId = chosen->ID;
    Halvex::Analytics::Minimap_Event(MinimapEffector::STARTED);
    return chosen;
}

bool MinimapEventManager::isActive() {
    const MinimapEventData* event = GetActiveOrUpcomingEvent();
    // An event recorded in the save comes back without a look at its dates, so they are tested
    // here.
    if (event == nullptr || !event->parsedStartTime() || !event->parsedEndTime()) {
        return false;
    }
    const DateTime now = ServerTime::GetCurrentServerDateTime().WithKind(DateTimeKind::Utc);
    // Both bounds are outside: from 10:00 to 18:00, the event is not active at 10:00:00 sharp nor
    // at 18:00:00.
    return *event->parsedStartTime() < now && now < *event->parsedEndTime();
}

bool MinimapEventManager::isComingSoon() {
    const MinimapEventData* event = GetActiveOrUpcomingEvent();
    if (event == nullptr || !event->parsedStartTime()) {
        return false;
    }
    const DateTime now = ServerTime::GetCurrentServerDateTime().WithKind(DateTimeKind::Utc);
    // With a start at 10:00 and 2 hours, this holds between 8:00 and 10:00. With 0 hours it never
    // holds, since the two bounds are then the same.
    return event->parsedStartTime()->AddHours(-event->hoursBeforeComingSoon) < now && now < *event->parsedStartTime();
}

bool MinimapEventManager::IsActiveEventRoguelike() {
    const MinimapEventData* event = GetActiveOrUpcomingEvent();
    return event != nullptr && event->isRoguelike;
}

bool MinimapEventManager::MustShowReward() {
    const MinimapEventData* event = GetActiveOrUpcomingEvent();
    return event != nullptr && event->showReward;
}

bool MinimapEventManager::ShouldRewardUserForTheCurrentEvent() {
    const MinimapEventData* event = GetActiveOrUpcomingEvent();
    const BlimksPlayerData* record = Record();
    // Progress is the number of the last level won, so in an event of 10 levels it must reach 10.
    // The flag keeps the reward from being due twice.
    return event != nullptr && record != nullptr && record->activeMinimapEventProgress >= event->numberOfLevels() &&
           !record->activeMinimapEventRewardsGiven;
}

int MinimapEventManager::GetCurrentEventProgress() const {
    const BlimksPlayerData* record = Record();
    return record != nullptr ? record->activeMinimapEventProgress : 0;
}

// If two checkpoints name the same level, the first counts. The pointer goes into the event's
// table, so it should not be kept for long.
const MinimapRewardCheckpointData* MinimapEventManager::GetRewardCheckpointByLevelNumber(int levelNumber) {
    const MinimapEventData* event = GetActiveOrUpcomingEvent();
    if (event == nullptr || !event->rewardCheckpoints) {
        return nullptr;
    }
    const auto found =
        std::ranges::find(*event->rewardCheckpoints, levelNumber, &MinimapRewardCheckpointData::levelIndex);
    return found != event->rewardCheckpoints->end() ? &*found : nullptr;
}

// Owned here means placed in the village; the set folds several placements of one id into one.
std::set<std::string> MinimapEventManager::GetOwnedNpcs() const {
    std::set<std::string> owned;
    if (const BlimksPlayerData* record = Record()) {
        for (const NpcPlacematData& placement : record->placematPositions.npcs) {
            owned.insert(placement.npcId);
        }
    }
    return owned;
}

// Goes through the pool in order and returns the first reward that the player does not own yet.
// With the pool used up it falls back to a random blimk, but an event with no pool, or an empty
// one, has no such reward at all.
std::optional<std::string> MinimapEventManager::GetNpcReward(const MinimapEventData& event) const {
    if (!event.rewardPool || event.rewardPool->empty()) {
        return std::nullopt;
    }
    const std::set<std::string> owned = GetOwnedNpcs();
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const CostumesManager* costumes = CostumesManager::Instance();
    for (const std::string& id : *event.rewardPool) {
        // An id known as a costume is judged by the player's costumes alone and never reaches the
        // catalogue. When there is no list of owned costumes, it counts as not owned.
        if (costumes != nullptr && costumes->GetCostumeData(id) != nullptr) {
            const std::vector<std::string>* ownedCostumes = costumes->GetPlayerOwnedCostumes();
            if (ownedCostumes == nullptr || std::ranges::find(*ownedCostumes, id) == ownedCostumes->end()) {
                return id;
            }
            continue;
        }
        if (catalogue == nullptr || catalogue->TryGetBasePlaceableData(id) == nullptr || owned.contains(id)) {
            continue;
        }
        const NpcType kind = catalogue->GetNpcType(id);
        // The type and the matching data must both be there; an id with one but not the other is
        // passed over.
        if ((kind == NpcType::BLIMK && catalogue->HasBlimkData(id)) ||
            (kind == NpcType::DECORATION && catalogue->HasDecorationData(id))) {
            return id;
        }
    }
    // Costumes need no catalogue, so this check comes after the loop and not before it.
    if (catalogue == nullptr) {
        return std::nullopt;
    }
    // The owned ids are passed along with the request. The pick is not stored, so two calls may
    // give different rewards.
    std::string random = catalogue->GetRandomBlimkId(Random::Of("minimap"), true, {owned.begin(), owned.end()});
    return random.empty() ? std::nullopt : std::optional(std::move(random));
}

TimeSpan MinimapEventManager::GetTimeSpent() const {
    const BlimksPlayerData* record = Record();
    // Measured with `Clock::UtcNow`, unlike the date checks above, which use the server's time.
    // Zero without a record.
    return record != nullptr ? Clock::UtcNow() - record->activeMinimapEventStartTime.UtcDateTime() : TimeSpan();
}

bool MinimapEventManager::IsFtuePopupShown() const {
    const BlimksPlayerData* record = Record();
    return record != nullptr && record->activeMinimapEventFTUEPopupShown;
}

// The flag is kept in the save and goes back to false in `ClearActiveMinimapEvent`, so it counts
// per event.
void MinimapEventManager::SetFtuePopupShownToUserToTrue() {
    if (BlimksPlayerData* record = Record()) {
        record->activeMinimapEventFTUEPopupShown = true;
    }
}

bool MinimapEventManager::IsTimeRunningOutPopupShown() const {
    const BlimksPlayerData* record = Record();
    return record != nullptr && record->activeMinimapEventTimeOutPopupShown;
}

void MinimapEventManager::SetTimeRunningOutPopupShownToTrue() {
    if (BlimksPlayerData* record = Record()) {
        record->activeMinimapEventTimeOutPopupShown = true;
    }
}

// The stored index starts from 0, so 9 means level 10. That player passes a required level of 10
// with a `maxLevel` of 0 or 10, but not with a `maxLevel` of 9. Without a record the level is 0.
bool MinimapEventManager::LevelRequirementMet(const MinimapEventData& event) const {
    const BlimksPlayerData* record = Record();
    const int level = record != nullptr ? record->highestLevelCompletedIndex + 1 : 0;
    return event.requiredLevel <= level && (event.maxLevel == 0 || event.maxLevel >= level);
}

bool MinimapEventManager::DownloadRequirementMet(const MinimapEventData& event) const {
    const auto downloaded = [this](const std::string& file) {
        return m_downloadManager != nullptr && m_downloadManager->IsDownloaded(file);
    };
    for (const auto& [key, file] : event.filesToDownload) {
        // Files of this kind have no built-in substitute, so a single missing one rules the event
        // out. Empty names do not count, and without a download manager any named file is missing.
        if (IsSet(file) && !downloaded(file)) {
            return false;
        }
    }
    for (const std::string& file : event.levelsFileList.value_or(std::vector<std::string>{})) {
        if (IsSet(file) && !downloaded(file)) {
            return LoadBuiltInLevel(file) != nullptr;
        }
    }
    return true;
}

// Lists what has not been downloaded, whether or not the game has a built-in copy. A level that
// can be played from the built-in files may therefore still appear here.
std::vector<std::string> MinimapEventManager::GetMissingFiles(const MinimapEventData& event) const {
    std::vector<std::string> missing;
    const auto add = [&](const std::string& file) {
        if (IsSet(file) && (m_downloadManager == nullptr || !m_downloadManager->IsDownloaded(file))) {
            missing.push_back(file);
        }
    };
    for (const auto& [key, file] : event.filesToDownload) {
        add(file);
    }
    for (const std::string& file : event.levelsFileList.value_or(std::vector<std::string>{})) {
        add(file);
    }
    return missing;
}

LevelDataPtr MinimapEventManager::LoadEventLevel(int levelNumber) {
    const MinimapEventData* event = GetActiveOrUpcomingEvent();
    const LevelLoader* loader = LevelLoader::Instance();
    // `numberOfLevels` is 0 when the event has no list, so the range check also guards the
    // dereference below. Level 1 is entry 0.
    if (event == nullptr || loader == nullptr || levelNumber < 1 || levelNumber > event->numberOfLevels()) {
        return nullptr;
    }
    const std::string& file = (*event->levelsFileList)[levelNumber - 1];
    if (file.empty()) {
        return nullptr;
    }
    // The downloaded level comes before the built-in one, so a level can be changed without a new
    // build.
    LevelDataPtr level = loader->TryLoadFromDownloadManager(file);
    return level ? level : LoadBuiltInLevel(file);
}

// Tries the level resource first, then a text level with the same stem. Null when neither is
// there.
LevelDataPtr MinimapEventManager::LoadBuiltInLevel(const std::string& fileName) {
    const LevelLoader* loader = LevelLoader::Instance();
    if (loader == nullptr || fileName.empty()) {
        return nullptr;
    }
    if (LevelDataPtr level = loader->TryLoadFromResources(fileName)) {
        return level;
    }
    // The levels written as text are read as they stand, by the name that the content network gives their bytes.
    std::string_view stem = fileName;
    // The order matters for double endings: "map_3.txt.bytes" loses ".bytes" and then ".txt",
    // leaving "map_3".
    for (const std::string_view extension : {".bytes", ".txt"}) {
        if (stem.ends_with(extension)) {
            stem.remove_suffix(extension.size());
        }
    }
    const std::string path = fmt::format("{}{}{}", loader->ResourcesPath(), stem, LevelText::FileExtension);
    const auto text = Resources::ReadText(path);
    return text ? LevelText::Parse(*text, path) : nullptr;
}

// State changes

void MinimapEventManager::RecordLevelWin(int levelNumberWon) {
    if (BlimksPlayerData* record = Record()) {
        // Set to the level's number and not counted up, so recording the same win twice does no
        // harm.
        record->activeMinimapEventProgress = levelNumberWon;
        record->activeMinimapEventLastLevelOutcome = LEVEL_OUTCOME_WIN_KEY;
        record->activeMinimapLastLevelOutcomeDate = Now();
    }
}

// Progress stays as it is; going back to the beginning is a separate step,
// `ResetMinimapLevelProgress`.
void MinimapEventManager::RecordLevelLoss() {
    if (BlimksPlayerData* record = Record()) {
        record->activeMinimapEventLastLevelOutcome = LEVEL_OUTCOME_LOSE_KEY;
        record->activeMinimapLastLevelOutcomeDate = Now();
    }
}

// Forgets the last outcome but keeps the progress.
void MinimapEventManager::ResetLevelWinStatus() {
    if (BlimksPlayerData* record = Record()) {
        record->activeMinimapEventLastLevelOutcome.clear();
        record->activeMinimapLastLevelOutcomeDate = Now();
    }
}

// Sends the player back to the beginning of the same event: the id and the popup flags stay. The
// count of such returns goes up by one and stops at the type's limit instead of wrapping round.
void MinimapEventManager::ResetMinimapLevelProgress() {
    if (BlimksPlayerData* record = Record()) {
        AddSaturating(record->activeMinimapEventSendBacks, 1);
        record->activeMinimapEventProgress = 0;
        record->activeMinimapEventLastLevelOutcome.clear();
        record->activeMinimapLastLevelOutcomeDate = Now();
    }
}

// The id must be copied to the played list before the record is cleared, because clearing wipes
// it. That list is what keeps the event from being chosen again while its dates still hold.
void MinimapEventManager::CompleteCurrentEvent() {
    BlimksPlayerData* record = Record();
    if (record == nullptr) {
        return;
    }
    if (!record->activeMinimapEventId.empty() &&
        std::ranges::find(record->minimapEventsPlayed, record->activeMinimapEventId) ==
            record->minimapEventsPlayed.end()) {
        record->minimapEventsPlayed.push_back(record->activeMinimapEventId);
    }
    ClearActiveMinimapEvent();
}

// Does not mark the event as played, so after this alone it can be picked again. A new per-event
// field in the record must be reset here as well, or it would carry over into the next event.
void MinimapEventManager::ClearActiveMinimapEvent() {
    BlimksPlayerData* record = Record();
    if (record == nullptr) {
        return;
    }
    record->activeMinimapEventId.clear();
    record->activeMinimapEventProgress = 0;
    record->activeMinimapEventFTUEPopupShown = false;
    record->activeMinimapEventTimeOutPopupShown = false;
    record->activeMinimapEventStartTime = DateTimeOffset();
    record->activeMinimapEventLastLevelOutcome.clear();
    record->activeMinimapLastLevelOutcomeDate = Now();
    record->activeMinimapEventSendBacks = 0;
    record->activeMinimapEventIntroAnimShown = false;
    record->activeMinimapEventRewardsGiven = false;
}

MinimapEventType MinimapEventManager::ActiveOrUpcomingType() {
    const MinimapEventData* event = GetActiveOrUpcomingEvent();
    return event != nullptr ? event->type : MinimapEventType::None;
}

// None means no event, which differs from an event with 0 levels.
std::optional<int> MinimapEventManager::ActiveOrUpcomingLevelCount() {
    const MinimapEventData* event = GetActiveOrUpcomingEvent();
    return event != nullptr ? std::optional(event->numberOfLevels()) : std::nullopt;
}

// None without an event; an event that has no blurb gives an empty string instead.
std::optional<std::string> MinimapEventManager::ActiveOrUpcomingPreLevelBlurb() {
    const MinimapEventData* event = GetActiveOrUpcomingEvent();
    return event != nullptr ? std::optional(event->eventPreLevelBlurb_id) : std::nullopt;
}

// None both when there is no event and when the event has no reward to give.
std::optional<std::string> MinimapEventManager::ActiveOrUpcomingNpcReward() {
    const MinimapEventData* event = GetActiveOrUpcomingEvent();
    return event != nullptr ? GetNpcReward(*event) : std::nullopt;
}

} // namespace Vektal
