/*
 * Keeps the player's active quests in step with the save record, and decides when a new quest may
 * join them. Start-up reads the constants, picks the downloaded or the built-in table, then
 * rebuilds the quests from the statuses in the record, so each of those steps needs the one
 * before. After that the helper component calls the refresh every frame, and it adds quests once
 * the cooldown has passed and a place is free. Adding and removing a quest change both the live
 * list and the record's list, which have to stay matched by quest id. Progress events from the
 * quests pass through the helper to analytics and on to the screens.
 */
#include "Blimks/Quests/QuestManager.h"

#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "BubbleShooterFramework/Util/ListExtensions.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Log.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"
#include "engine/Util/Strings.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Catalogues/QuestDatabase.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Quests/Quest.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

using Keys = ConstantKeys;
using Halvex::Analytics;

// Used until the constants are read, and again when they name a difficulty that cannot be parsed.
const std::vector<QuestDifficulty> DefaultCadence = {
    QuestDifficulty::easy,   QuestDifficulty::easy,   QuestDifficulty::easy,   QuestDifficulty::easy,
    QuestDifficulty::medium, QuestDifficulty::medium, QuestDifficulty::hard,   QuestDifficulty::easy,
    QuestDifficulty::medium, QuestDifficulty::medium, QuestDifficulty::hard,   QuestDifficulty::hard,
    QuestDifficulty::hard,   QuestDifficulty::hard,   QuestDifficulty::easy,   QuestDifficulty::medium,
    QuestDifficulty::hard,   QuestDifficulty::easy,   QuestDifficulty::medium, QuestDifficulty::hard};

// The settings below hold their default values until ReadSettings replaces them from the
// constants.
struct State {
    Ref<BlimksSaveService> saveService;
    Ref<IDownloadManager> downloadManager;
    Ref<QuestManagerHelper> helper;
    // Owns the quests. The raw pointers handed out by AddNewQuest and ChangeQuest stay good only
    // until the quest is removed or the list is rebuilt.
    std::vector<std::unique_ptr<Quest>> activeQuests;
    /// The built-in table, or the downloaded one once it has been read.
    Ref<QuestDatabase> builtIn;
    // Null while the built-in table serves; once set, GetDatabase prefers it.
    std::unique_ptr<QuestDatabase> downloaded;
    TimeSpan refreshCooldown = TimeSpan::FromHours(8);
    int requiredLevelToUnlock = 23;
    bool isOn = true;
    std::string cohort = "CONTROL";
    std::vector<QuestDifficulty> cadence = DefaultCadence;
    // Set when the lack of quests has been logged, and cleared as soon as a candidate turns up.
    bool toldOfNoQuests = false;
};

PerRun<State> state;

// Falls back to the service's own instance, so queries made before Initialize can still reach a
// record.
BlimksSaveService* SaveService() {
    if (!state->saveService) {
        state->saveService = BlimksSaveService::Instance();
    }
    return state->saveService;
}

// Null without a save service, so callers test it. Writes through the pointer change the service's
// data directly, but nothing here saves them.
BlimksPlayerData* Record() {
    BlimksSaveService* saveService = SaveService();
    return saveService != nullptr ? &saveService->GetPlayerData() : nullptr;
}

// The index counts from zero: a highest completed index of 22 gives level 23, which just meets the
// default required level.
int PlayerLevel(const BlimksPlayerData& record) {
    return record.highestLevelCompletedIndex + 1;
}

const QuestDatabase::Table& CurrentTable() {
    // Static because the function returns a reference, which has to outlive the call when there is
    // no database.
    static const QuestDatabase::Table none;
    const QuestDatabase* database = QuestManager::GetDatabase();
    return database != nullptr ? database->GetTable(QuestManager::GetQuestCohort()) : none;
}

/// Why a downloaded table cannot serve, or nothing.
std::optional<std::string> FindFault(const QuestDatabase& table, std::string_view cohort) {
    const QuestDatabase::Table& rows = table.GetTable(cohort);
    // An empty cohort would make every saved status look unknown, and ReinstantiateActiveQuests
    // would drop them all from the record.
    if (rows.empty()) {
        return fmt::format("it has no quests for the cohort {}", cohort);
    }
    // Without a catalogue the decoration check is skipped and the other checks still apply.
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    for (const auto& [id, row] : rows) {
        // HandleProgressChange compares progress with the goal, so a goal of 0 would report a
        // quest as completed at progress 0.
        if (row.goalAmount < 1) {
            return fmt::format("the quest {} has no goal", id);
        }
        if (row.questType == QuestType::placeDecoration && catalogue != nullptr &&
            !catalogue->HasDecorationData(row.decorationId)) {
            return fmt::format("the quest {} asks for the unknown decoration \"{}\"", id, row.decorationId);
        }
    }
    return std::nullopt;
}

// Judges by the placements in the record: an item counts once one of them carries its id.
bool OwnsItem(const BlimksPlayerData& record, std::string_view npcId) {
    return std::ranges::any_of(record.placematPositions.npcs,
                               [&](const NpcPlacematData& placement) { return placement.npcId == npcId; });
}

} // namespace

// Start-up

void QuestManager::Initialize(BlimksSaveService* saveService, IDownloadManager* downloadManager) {
    state->saveService = saveService;
    // Made on the first call only, so repeated calls neither add a second helper nor subscribe
    // twice to the constants.
    if (!state->helper) {
        state->helper = Scenes::CreatePersistent<QuestManagerHelper>("QuestManagerHelper");
        GameConstants::ConstantsLoadedEvent.Add(state->helper.Get(), &QuestManagerHelper::HandleConstantsLoaded);
    }
    state->builtIn = Resources::Load<QuestDatabase>("Catalogues/QuestDatabase");
    if (state->builtIn == nullptr) {
        Log::Error("The built-in quest table is missing");
    }
    // Dropped before the settings are read, since it was checked against the cohort of an earlier
    // call; the file is read and checked again below.
    state->downloaded.reset();
    ReadSettings();
    // Subscribes only to a manager not already held, or each repeated call would handle every
    // result once more.
    if (downloadManager != nullptr && state->downloadManager.Get() != downloadManager) {
        state->downloadManager = downloadManager;
        downloadManager->DownloadResultEvent.Add(state->helper.Get(), &QuestManagerHelper::HandleDownloadResult);
        // A manager that is not ready gets its request later, from HandleDownloadsReady; one that
        // is ready is asked a few lines below.
        if (!downloadManager->IsInitialized()) {
            downloadManager->InitializedEvent.Add(state->helper.Get(), &QuestManagerHelper::HandleDownloadsReady);
        }
    }
    // Tests the stored manager rather than the argument, so a later call that passes none goes on
    // using the earlier one.
    if (state->downloadManager) {
        LoadDownloadedTable();
        if (state->downloadManager->IsInitialized()) {
            TryDownload();
        }
    }
    // Comes last because it looks up saved ids in the current table, which depends on the cohort
    // and on any downloaded file.
    ReinstantiateActiveQuests();
}

void QuestManager::ReadSettings() {
    state->isOn = GameConstants::GetInt(Keys::ToviksQuestIsOn) != 0;
    state->requiredLevelToUnlock = GameConstants::GetInt(Keys::ToviksQuestRequiredLevel);
    state->refreshCooldown = TimeSpan::FromHours(GameConstants::GetInt(Keys::ToviksQuestCooldown));
    state->cohort = GameConstants::GetString(Keys::ToviksQuestSheetGroup);

    // Gathered apart and moved in at the end. "easy, hard" gives two entries after trimming, and
    // "easy,,hard" gives the same two. One unknown name discards what was gathered and takes the
    // default list, while a text with no names leaves the cadence empty.
    std::vector<QuestDifficulty> cadence;
    for (const std::string& name : Strings::Split(GameConstants::GetString(Keys::ToviksQuestDifficultyCadence), ',',
                                                  Strings::EmptyParts::Remove)) {
        const std::string trimmed = Strings::Trim(name);
        if (trimmed.empty()) {
            continue;
        }
        const auto difficulty = ParseEnum<QuestDifficulty>(trimmed);
        if (!difficulty) {
            Log::Warning("There was a parsing error! Setting to default client values.");
            cadence = DefaultCadence;
            break;
        }
        cadence.push_back(*difficulty);
    }
    state->cadence = std::move(cadence);
}

void QuestManager::LoadDownloadedTable() {
    IDownloadManager* downloads = state->downloadManager;
    if (downloads == nullptr || !downloads->IsDownloaded(jsonFileName)) {
        return;
    }
    // Read into a separate table that replaces the current one only after passing every check, so
    // a refused file leaves the table in use as it was.
    auto table = std::make_unique<QuestDatabase>();
    std::optional<std::string> fault;
    try {
        const auto path = downloads->GetDownloadedFilePath(jsonFileName);
        // A missing path and a failed read share one fault; only a table that loaded goes on to
        // FindFault, which tests it against the cohort in force now.
        fault = path && table->LoadFromJsonFile(*path) ? FindFault(*table, GetQuestCohort())
                                                       : std::optional<std::string>("it is damaged or cut short");
    } catch (const std::exception& error) {
        // An exception becomes a fault like the others, so it does not escape into Initialize or
        // the download event.
        fault = fmt::format("it cannot be decrypted ({})", error.what());
    }
    if (fault) {
        Log::Warning("Error loading Quest from CDN, using built-in Database: {} was refused, since {}", jsonFileName,
                     *fault);
        return;
    }
    state->downloaded = std::move(table);
}

void QuestManager::TryDownload() {
    // Asks only when the file is missing or stale. The answer comes back through
    // DownloadResultEvent to HandleDownloadResult.
    if (state->downloadManager && !state->downloadManager->IsDownloadedAndUpToDate(jsonFileName)) {
        state->downloadManager->RequestDownload(jsonFileName, DownloadPriority::Normal);
    }
}

void QuestManager::HandleDownloadResult(const std::string& fileName, bool isSuccessful) {
    // Results for other files, and failures, leave the current table alone.
    if (isSuccessful && fileName == jsonFileName) {
        LoadDownloadedTable();
    }
}

void QuestManager::ReinstantiateActiveQuests() {
    // Ends each quest and unhooks the helper before the list destroys it.
    for (const auto& quest : state->activeQuests) {
        Deactivate(*quest);
    }
    state->activeQuests.clear();
    BlimksPlayerData* record = Record();
    // When quests are off, the statuses stay in the record, so a later call with quests on can
    // bring them back.
    if (!state->isOn || record == nullptr) {
        return;
    }
    const QuestDatabase::Table& table = CurrentTable();
    // Drops statuses whose quest the current table no longer has, which also guarantees that the
    // lookup by id below succeeds.
    std::erase_if(record->currentQuestStatusList,
                  [&](const QuestStatus& status) { return !table.contains(status.id); });
    // Keeps the first three in the record's order.
    if (record->currentQuestStatusList.size() > MaxActiveQuests) {
        record->currentQuestStatusList.resize(MaxActiveQuests);
    }
    // Walks a copy, so the loop stays valid even if beginning a quest changes the record's list.
    for (const QuestStatus& status : std::vector(record->currentQuestStatusList)) {
        Activate(table.at(status.id));
    }
}

// Queries

bool QuestManager::IsInitialized() {
    return static_cast<bool>(state->helper);
}

bool QuestManager::IsOn() {
    return state->isOn;
}

bool QuestManager::IsUnlocked() {
    const BlimksPlayerData* record = Record();
    return state->isOn && record != nullptr && PlayerLevel(*record) >= state->requiredLevelToUnlock;
}

int QuestManager::GetRequiredLevelToUnlock() {
    return state->requiredLevelToUnlock;
}

std::string QuestManager::GetQuestCohort() {
    return state->cohort;
}

const std::vector<std::unique_ptr<Quest>>& QuestManager::GetActiveQuests() {
    return state->activeQuests;
}

const QuestDatabase* QuestManager::GetDatabase() {
    return state->downloaded ? state->downloaded.get() : state->builtIn.Get();
}

DateTimeOffset QuestManager::GetLastRefreshTime() {
    const BlimksPlayerData* record = Record();
    return record != nullptr ? record->lastQuestRefreshTime : DateTimeOffset();
}

DateTimeOffset QuestManager::GetNextRefreshTime() {
    // Can lie in the past: if the cooldown ends while three quests are active, the next one is
    // offered as soon as a place frees up.
    return GetLastRefreshTime() + state->refreshCooldown;
}

TimeSpan QuestManager::GetRefreshCooldown() {
    return state->refreshCooldown;
}

DateTimeOffset QuestManager::GetLastQuestChangeTime() {
    const BlimksPlayerData* record = Record();
    return record != nullptr ? record->lastQuestChangeTime : DateTimeOffset();
}

const std::vector<QuestDifficulty>& QuestManager::GetDifficultyCadence() {
    return state->cadence;
}

namespace {

/// The rows that the next quest may be, in the table's order. It draws nothing, so asking whether there is a next
/// quest leaves the quests that are drawn as they are.
std::vector<const QuestData*> NextQuestCandidates() {
    const BlimksPlayerData* record = Record();
    if (!state->isOn || record == nullptr) {
        return {};
    }
    const auto& active = state->activeQuests;
    std::vector<const QuestData*> candidates;
    for (const auto& [id, row] : CurrentTable()) {
        // Sharing a type is enough to rule a row out, so while one decoration quest is active no
        // other decoration row can be drawn.
        const bool taken = std::ranges::any_of(active, [&](const auto& quest) {
            return quest->GetQuestData().id == id || quest->GetQuestData().questType == row.questType;
        });
        if (taken || row.requiredLevel > PlayerLevel(*record)) {
            continue;
        }
        if (row.questType == QuestType::placeDecoration && OwnsItem(*record, row.decorationId)) {
            continue;
        }
        // Points into the current table, so the result should be used before that table is
        // replaced.
        candidates.push_back(&row);
    }
    // Asked each frame while a quest is due: said once until there is a quest to offer again.
    if (candidates.empty()) {
        if (!std::exchange(state->toldOfNoQuests, true)) {
            Log::Warning("Unable to find remaining quests! This should not happen!");
        }
        return {};
    }
    state->toldOfNoQuests = false;
    return candidates;
}

} // namespace

bool QuestManager::HasNextQuest() {
    return !NextQuestCandidates().empty();
}

const QuestData* QuestManager::GetNextQuestData() {
    std::vector<const QuestData*> candidates = NextQuestCandidates();
    if (candidates.empty()) {
        return nullptr;
    }
    // The random stream is touched only when there is something to choose from.
    ListExtensions::Randomize(candidates, Random::Of("quests"));
    return candidates.front();
}

bool QuestManager::CanChangeQuest() {
    const BlimksPlayerData* record = Record();
    if (!state->isOn || record == nullptr) {
        return false;
    }
    // One swap for each local calendar day. A clock set back before the last swap allows none.
    const DateTime last = record->lastQuestChangeTime.LocalDateTime();
    const DateTime now = Clock::Now();
    // The day counts, not the hours passed: after a swap on Monday at 23:50 the next is allowed on
    // Tuesday at 00:10, and after that one not before Wednesday.
    return now > last && now.Date() != last.Date() && HasNextQuest();
}

// Changes

Quest* QuestManager::Activate(const QuestData& row) {
    auto quest = QuestFactory::GetQuest(row, SaveService());
    // Taken before the move. Moving the owner into the list does not move the quest, so the
    // pointer stays good.
    Quest* added = quest.get();
    state->activeQuests.push_back(std::move(quest));
    added->Begin();
    // Subscribed after Begin, so a progress event raised during Begin would not reach analytics or
    // the screens.
    added->ProgressChangeEvent.Add(state->helper.Get(), &QuestManagerHelper::HandleProgressChange);
    return added;
}

void QuestManager::Deactivate(Quest& quest) {
    quest.End();
    quest.ProgressChangeEvent.RemoveAll(state->helper.Get());
}

// Does not check the limit of three itself. AttemptRefresh does so beforehand, and ChangeQuest
// relies on going over it for a moment.
Quest* QuestManager::AddNewQuest() {
    BlimksPlayerData* record = Record();
    const QuestData* row = GetNextQuestData();
    if (row == nullptr || record == nullptr) {
        return nullptr;
    }
    // Recorded before the quest begins, so GetQuestStatus can find its status from the start.
    record->currentQuestStatusList.push_back({.id = row->id});
    // From here on IsFirstTime is false, even after the quest is removed.
    record->AddEncounteredQuest(row->id);
    Quest* quest = Activate(*row);
    Analytics::ToviksQuest_Event(ToviksQuestEffector::STARTED, row->id);
    return quest;
}

void QuestManager::RemoveQuest(Quest* quest) {
    auto& active = state->activeQuests;
    // Matches by address, so null or a quest that is not active changes nothing.
    const auto found = std::ranges::find(active, quest, &std::unique_ptr<Quest>::get);
    if (found == active.end()) {
        return;
    }
    // Copied because erasing the quest below destroys it, and the id is still needed to find its
    // status.
    const std::string id = quest->GetQuestData().id;
    Deactivate(*quest);
    active.erase(found);
    // The status has to go too, or the next ReinstantiateActiveQuests would bring the quest back.
    if (BlimksPlayerData* record = Record()) {
        auto& statuses = record->currentQuestStatusList;
        if (const auto status = std::ranges::find(statuses, id, &QuestStatus::id); status != statuses.end()) {
            statuses.erase(status);
        }
    }
}

Quest* QuestManager::ChangeQuest(Quest* quest) {
    if (quest == nullptr) {
        return nullptr;
    }
    // Copied for the analytics event, which is sent after the old quest is gone.
    const std::string oldId = quest->GetQuestData().id;
    // Adds before removing. The old quest is still active during the draw, so its id and type are
    // excluded, and if nothing can be drawn the player keeps it. With three active there are
    // briefly four.
    Quest* added = AddNewQuest();
    if (added == nullptr) {
        return nullptr;
    }
    RemoveQuest(quest);
    Analytics::ToviksQuest_Event(ToviksQuestEffector::SKIPPED, oldId, added->GetQuestData().id);
    // Stamped only after a successful swap, so a failed one does not use up the day.
    // CanChangeQuest reads this time; the daily limit is not enforced here.
    if (BlimksPlayerData* record = Record()) {
        record->lastQuestChangeTime = DateTimeOffset(Clock::UtcNow());
    }
    return added;
}

void QuestManager::CompleteQuest(Quest* quest) {
    // Removal comes first, as it frees the place and the type for the refresh. The pointer is dead
    // afterwards.
    RemoveQuest(quest);
    AttemptRefresh();
}

void QuestManager::AttemptRefresh() {
    BlimksPlayerData* record = Record();
    if (!IsUnlocked() || record == nullptr) {
        return;
    }
    // With a cooldown of 8 hours and a last refresh at 10:00, a quest completed at 15:00 leaves
    // its place empty until 18:00, while one completed at 19:00 is replaced at once.
    if (DateTimeOffset(Clock::UtcNow()) - record->lastQuestRefreshTime < state->refreshCooldown ||
        state->activeQuests.size() >= MaxActiveQuests) {
        return;
    }
    // Asked once, before the loop, because the first quest added already makes it false. A new
    // player gets up to three quests at once, later refreshes add one.
    if (IsFirstTime()) {
        bool added = false;
        while (state->activeQuests.size() < MaxActiveQuests && HasNextQuest()) {
            // The call stands before the "or", so it runs on every pass even when an earlier one
            // has succeeded.
            added = AddNewQuest() != nullptr || added;
        }
        if (!added) {
            return;
        }
    } else {
        if (!HasNextQuest()) {
            return;
        }
        AddNewQuest();
    }
    // Reached only when a quest was on offer. Otherwise the old time stays, and the next frame
    // tries again without a new cooldown.
    record->lastQuestRefreshTime = DateTimeOffset(Clock::UtcNow());
    // Raised once, after all the quests are in place, even when three were added.
    RefreshEvent.Invoke();
}

void QuestManager::HandleProgressChange(Quest* quest, int oldProgress, int newProgress) {
    // With a goal of 10, a change to 9 is reported as progress and a change to 10 or beyond as
    // completed. The quest stays active until CompleteQuest removes it.
    const bool completed = newProgress >= quest->GetQuestData().goalAmount;
    Analytics::ToviksQuest_Event(completed ? ToviksQuestEffector::COMPLETED : ToviksQuestEffector::PROGRESS,
                                 quest->GetQuestData().id);
    QuestProgressChangeEvent.Invoke(quest, oldProgress, newProgress);
}

// Seen flags and the tutorial

bool QuestManager::IsQuestSeen(const Quest& quest) {
    const QuestStatus* status = GetQuestStatus(quest.GetQuestData().id);
    // A quest without a status counts as unseen.
    return status != nullptr && status->seen;
}

void QuestManager::SetQuestAsSeen(const Quest& quest) {
    if (QuestStatus* status = GetQuestStatus(quest.GetQuestData().id)) {
        status->seen = true;
    }
}

QuestStatus* QuestManager::GetQuestStatus(std::string_view questId) {
    BlimksPlayerData* record = Record();
    if (record == nullptr) {
        return nullptr;
    }
    auto& statuses = record->currentQuestStatusList;
    const auto found = std::ranges::find(statuses, questId, &QuestStatus::id);
    // Points into the record's list, so adding or removing a quest can invalidate it; do not keep
    // it.
    return found != statuses.end() ? &*found : nullptr;
}

bool QuestManager::HasSeenFtue() {
    const BlimksPlayerData* record = Record();
    return record != nullptr && record->hasSeenQuestFtue;
}

void QuestManager::SetFtueAsSeen() {
    if (BlimksPlayerData* record = Record()) {
        record->hasSeenQuestFtue = true;
    }
}

void QuestManager::ResetSeenFtue() {
    if (BlimksPlayerData* record = Record()) {
        record->hasSeenQuestFtue = false;
    }
}

bool QuestManager::IsFirstTime() {
    const BlimksPlayerData* record = Record();
    // A missing record counts as a first time too, but AttemptRefresh has already returned in that
    // case.
    return record == nullptr || record->encounteredQuests.empty();
}

} // namespace Vektal
