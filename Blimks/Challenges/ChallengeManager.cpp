/*
 * Picks a timed challenge from a table, follows the player's progress in it and reports that
 * progress as a leaderboard score. Create comes first: it sets the kind, which nearly all the
 * later steps read, and settles a first challenge from the built-in table before a downloaded one
 * takes over. During a level, counts gather in a copy of the saved state; a win writes that copy
 * to the player record and then sends the total to the cloud. The definition in use is shared by
 * timers, counts and crowns, and both CheckWhichChallengeIsActive and GetCurrentChallengeState can
 * change it.
 */
#include "Blimks/Challenges/ChallengeManager.h"

#include "BubbleShooterFramework/Bubbles/ColoredBubbleBase.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "BubbleShooterFramework/Util/MaxPlayableLevel.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Clock.h"
#include "model/Events/EventGoal.h"
#include "services/Downloads/DownloadManager.h"
#include "services/Encryption/SecurePlayerPrefs.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Saves/BlimksSaveService.h"

#include <fmt/format.h>

namespace Vektal {

namespace {

// Both stay unset until their CreateInstance runs, so Instance gives null before then.
Ref<AreaChallengeManager> s_area;
Ref<ChallengeManager> s_levelCap;

// Counts one level into its own copy of the state. The record is touched only in LevelWon, so a
// level that is lost or left adds nothing to the saved progress.
class ChallengeLevelCount final : public LevelCount {
public:
    ChallengeLevelCount(ChallengeManagerBase& manager, ActiveChallengeState state)
        : m_manager(&manager), m_state(std::move(state)) {}

    void BubbleRemoved(const IBubble& bubble) override {
        // Tested again at each event, because the challenge can end in the middle of a level: what
        // was counted before the end stays in the copy, and later bubbles add nothing.
        if (m_manager && m_manager->challengeIsInProgress()) {
            m_state.BubblePopped(bubble);
        }
    }
    void SuperActivated(std::string_view super) override {
        if (m_manager && m_manager->challengeIsInProgress()) {
            m_state.SuperActivated(super);
        }
    }
    void LevelWon(std::string_view super) override {
        // The state holds a plain pointer to the same manager, so this test must come before any
        // use of the state.
        if (!m_manager) {
            return;
        }
        // The end time stops the counting but not the saving. With 40 saved and 12 counted before
        // the end, a win after the end still saves 52.
        if (m_manager->challengeIsInProgress()) {
            m_state.WinLevel(super);
        }
        m_manager->SaveChallengeProgress(m_state);
    }

private:
    Ref<ChallengeManagerBase> m_manager;
    ActiveChallengeState m_state;
};

} // namespace

// The member pointers let the shared base code reach this challenge's own record fields, as in
// record->*m_kind->progress. A field used by both kinds would mix their progress.
const ChallengeKind AreaChallengeManager::kind{
    .managerName = "AreaChallengeManager",
    .jsonFileName = ChallengeModeDatabase::AREA_JSON_FILENAME,
    .builtInPath = "Tables/AreaChallengeModeDatabase.json",
    .firstTimeKey = KEY_FIRSTTIME_LEADERBOARDOPEN,
    .activeId = &BlimksPlayerData::activeAreaChallengeId,
    .progress = &BlimksPlayerData::areaChallengeProgress,
    .rewardCollected = &BlimksPlayerData::areaChallengeRewardCollected,
    .crownsAcquired = &BlimksPlayerData::areaChallengeCrownsAcquired,
    .hasLevelWindow = true,
};

// With no level window, the level limits of the table's entries are not tested; having completed
// the last level is the condition instead.
const ChallengeKind ChallengeManager::kind{
    .managerName = "ChallengeManager",
    .jsonFileName = ChallengeModeDatabase::LEVEL_CAP_JSON_FILENAME,
    .builtInPath = "Tables/ChallengeModeDatabase.json",
    .firstTimeKey = "KEY_FIRSTTIME_LEADERBOARDOPEN",
    .activeId = &BlimksPlayerData::activeChallengeId,
    .progress = &BlimksPlayerData::challengeProgress,
    .rewardCollected = &BlimksPlayerData::challengeRewardCollected,
    .crownsAcquired = &BlimksPlayerData::challengeCrownsAcquired,
    .hasLevelWindow = false,
};

// The component is made once, but Create runs on every call, so a later call hands it the services
// given then.
void AreaChallengeManager::CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager) {
    if (!s_area) {
        s_area = Scenes::CreatePersistent<AreaChallengeManager>(kind.managerName);
    }
    s_area->Create(kind, saveService, downloadManager);
}

AreaChallengeManager* AreaChallengeManager::Instance() {
    return s_area.Get();
}

void ChallengeManager::CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager) {
    if (!s_levelCap) {
        s_levelCap = Scenes::CreatePersistent<ChallengeManager>(kind.managerName);
    }
    s_levelCap->Create(kind, saveService, downloadManager);
}

ChallengeManager* ChallengeManager::Instance() {
    return s_levelCap.Get();
}

// Loading

void ChallengeManagerBase::Create(const ChallengeKind& kind, BlimksSaveService* saveService,
                                  IDownloadManager* downloadManager) {
    // Set before anything else, since SetUp and the table loading read the record fields and file
    // name through it.
    m_kind = &kind;
    m_saveService = saveService;
    const auto builtIn = Resources::ReadText(kind.builtInPath);
    auto table = builtIn ? ChallengeModeDatabase::FromJsonText(*builtIn) : std::nullopt;
    if (!table) {
        Log::Error("The built-in challenge table {} is missing or unreadable", kind.builtInPath);
    }
    // An unreadable table becomes an empty one: no challenge is found in it, and the rest of the
    // setup goes on.
    m_database = table.value_or(ChallengeModeDatabase{});
    SetUp();
    // Without a download manager the built-in table stays in use. The same manager given twice
    // stops here too, so that its events are not subscribed to a second time.
    if (downloadManager == nullptr || m_downloadManager.Get() == downloadManager) {
        return;
    }
    m_downloadManager = downloadManager;
    downloadManager->DownloadResultEvent.Add(this, &ChallengeManagerBase::OnDownloadResult);
    // A table downloaded earlier is used at once, without waiting for the manager to be
    // initialized or for a new request.
    LoadDownloadedTable();
    if (downloadManager->IsInitialized()) {
        RequestTable();
    } else {
        downloadManager->InitializedEvent.Add(this, &ChallengeManagerBase::RequestTable);
    }
}

void ChallengeManagerBase::LoadDownloadedTable() {
    IDownloadManager* downloads = m_downloadManager;
    if (downloads == nullptr || !downloads->IsDownloaded(m_kind->jsonFileName)) {
        return;
    }
    const auto path = downloads->GetDownloadedFilePath(m_kind->jsonFileName);
    const auto text = path ? Files::Read(*path) : std::nullopt;
    // A damaged file leaves an empty table, so that no challenge is found until a later download reads.
    auto table = text ? ChallengeModeDatabase::FromJsonText(*text) : std::nullopt;
    if (!table) {
        Log::Warning("{}: {} does not read as a challenge table", m_kind->managerName, m_kind->jsonFileName);
    }
    // A missing path, an unreadable file and bad JSON all end here with an empty table, which
    // replaces the built-in one.
    UseTable(table.value_or(ChallengeModeDatabase{}));
    // Kinds are told apart by address, so this runs for the level-cap challenge alone. The test
    // for an empty table also guards the back() call below.
    if (m_kind == &ChallengeManager::kind && Record() != nullptr && !m_database.GetChallenges().empty()) {
        const auto* dm = dynamic_cast<const DownloadManager*>(downloads);
        // Three fields joined by semicolons: up to date or not, the file's timestamp, and the last
        // challenge's ID. For an up-to-date file, a last ID of "c7" and a manager of another type
        // than DownloadManager, it reads "True;;c7".
        Record()->brusksChallengeLog =
            fmt::format("{};{};{}", downloads->IsDownloadedAndUpToDate(m_kind->jsonFileName) ? "True" : "False",
                        dm != nullptr ? dm->GetTimeFileTimestamp(m_kind->jsonFileName) : std::string(),
                        m_database.GetChallenges().back()->ID);
        // A diagnostic: the next sync carries it.
        m_saveService->Save(false);
    }
}

void ChallengeManagerBase::RequestTable() {
    if (m_downloadManager && !m_downloadManager->IsDownloadedAndUpToDate(m_kind->jsonFileName)) {
        m_downloadManager->RequestDownload(m_kind->jsonFileName, DownloadPriority::Normal);
    }
}

void ChallengeManagerBase::OnDownloadResult(const std::string& fileName, bool isSuccessful) {
    // The event reports other files as well, so the name has to match; a failed download leaves
    // the table in use as it is.
    if (isSuccessful && fileName == m_kind->jsonFileName) {
        LoadDownloadedTable();
    }
}

void ChallengeManagerBase::UseTable(ChallengeModeDatabase table) {
    m_database = std::move(table);
    // Must precede SetUp, which compares the parsed end times with the server's clock to find a
    // running challenge.
    m_database.ParseTimes();
    SetUp();
}

void ChallengeManagerBase::LoadJSON(const std::string& localPath) {
    // Unlike a damaged download, a file that cannot be read or parsed leaves the present table in
    // place.
    if (const auto text = Files::Read(localPath)) {
        if (auto table = ChallengeModeDatabase::FromJsonText(*text)) {
            UseTable(std::move(*table));
        }
    }
}

void ChallengeManagerBase::SetUp() {
    CheckWhichChallengeIsActive();
}

// The challenge in use

std::optional<DateTime> ChallengeManagerBase::ServerNow() {
    if (!ServerTime::IsServerTimeFetched()) {
        return std::nullopt;
    }
    return ServerTime::GetCurrentServerDateTime();
}

BlimksPlayerData* ChallengeManagerBase::Record() const {
    return m_saveService ? &m_saveService->GetPlayerData() : nullptr;
}

// Keeps a copy of its own, so the challenge in use outlives a replaced table. The copy is renewed
// when the ID or end time differs; otherwise pointers from challengeData stay valid across
// repeated calls.
void ChallengeManagerBase::UseDefinition(const ChallengeModeData& data) {
    if (!m_challengeData || m_challengeData->ID != data.ID || m_challengeData->parsedEndTime != data.parsedEndTime) {
        m_challengeData = std::make_shared<const ChallengeModeData>(data);
    }
}

bool ChallengeManagerBase::challengeIsInProgress() const {
    return IsChallengeInProgress(nullptr);
}

bool ChallengeManagerBase::IsChallengeInProgress(const ChallengeModeData* data) const {
    // Null stands for the challenge in use. The end itself is excluded: at exactly the end time
    // the challenge is over, which matches the test for a due reward.
    const ChallengeModeData* challenge = data != nullptr ? data : m_challengeData.get();
    const auto now = ServerNow();
    return challenge != nullptr && now && *now < challenge->parsedEndTime;
}

bool ChallengeManagerBase::IsChallengeUnlocked(int currentLevel, const ChallengeModeData* data) const {
    // Both ends of the window are included, and -1 means no upper end. For a window of 20 to 50,
    // levels 20 and 50 pass and 51 fails. The last playable level fails whatever the window: with
    // a maximum of 100, level 99 can pass and 100 cannot.
    return currentLevel >= 1 && data != nullptr && currentLevel >= data->minLevelToApply &&
           (data->maxLevelToApply == -1 || data->maxLevelToApply >= currentLevel) &&
           currentLevel < MaxPlayableLevel::MaxLevelNumber;
}

void ChallengeManagerBase::CheckWhichChallengeIsActive() {
    BlimksPlayerData* record = Record();
    if (record == nullptr) {
        return;
    }
    // The index counts from 0, so adding 1 gives the number of the highest completed level: index
    // 99 meets a maximum of 100.
    const bool mayTake =
        m_kind->hasLevelWindow || record->highestLevelCompletedIndex + 1 >= MaxPlayableLevel::MaxLevelNumber;
    if (mayTake) {
        // The number of the level after the highest completed one: index 9 means that level 10 is
        // done and level 11 is next.
        const int level = record->highestLevelCompletedIndex + 2;
        for (const ChallengeModeData* challenge : m_database.GetChallenges()) {
            if ((m_kind->hasLevelWindow && !IsChallengeUnlocked(level, challenge)) ||
                !IsChallengeInProgress(challenge)) {
                continue;
            }
            const std::string& saved = record->*m_kind->activeId;
            // An uncollected reward protects the saved challenge from being replaced. A matching
            // ID is left alone too, so that running this check again does not reset the progress.
            if (saved != challenge->ID && (saved.empty() || record->*m_kind->rewardCollected)) {
                SetNewChallengeData(*challenge);
            }
            // The running challenge becomes the one in use even where the saved one was kept;
            // GetCurrentChallengeState switches back to the saved one's definition. Table order
            // decides between several that run at once.
            UseDefinition(*challenge);
            return;
        }
    }
    // Reached when no challenge could be taken, for example after the end. The rank is asked for
    // without waiting for the answer.
    if (m_challengeData) {
        RefreshRank();
    }
}

Task<> ChallengeManagerBase::RefreshRank() {
    co_await FetchPlayerRank();
}

Task<std::optional<LeaderboardData>> ChallengeManagerBase::FetchPlayerRank() {
    BlimksDynamoDB* cloud = BlimksDynamoDB::Instance();
    BlimksPlayerData* record = Record();
    if (cloud == nullptr || record == nullptr || !m_challengeData) {
        co_return std::nullopt;
    }
    // Copied before the first wait, since the challenge in use and the record can change while the
    // cloud answers.
    const std::string id = m_challengeData->ID;
    const std::string playerId = record->playerId;
    auto answer = co_await cloud->GetChallengeRankForPlayer(id, playerId);
    // A win whose score could not be sent, and no win since to carry the total, leaves the leaderboard behind the
    // record: the total goes again before the rank counts, since the rank decides the end's chest.
    const BlimksPlayerData* now = Record();
    // Read again after the wait. If the record has moved to another challenge, its progress
    // belongs to that one, so 0 stands in and nothing is sent for this one.
    const int saved = now != nullptr && now->*m_kind->activeId == id ? now->*m_kind->progress : 0;
    // With 30 in the cloud and 45 saved, 45 is sent and the rank asked for again. If the sending
    // fails, the first answer stands; if the second question fails, the result is none.
    if (answer && answer->playerScore < saved &&
        co_await cloud->SetChallengeScoreForPlayer(id, playerId, "", "", saved)) {
        answer = co_await cloud->GetChallengeRankForPlayer(id, playerId);
    }
    if (!answer) {
        co_return std::nullopt;
    }
    LeaderboardData row = *answer;
    row.playerRank = std::max(row.playerRank, 0);
    playerRank = row.playerRank;
    Record()->*m_kind->crownsAcquired = row.playerCrowns;
    co_return row;
}

std::optional<ActiveChallengeState> ChallengeManagerBase::GetCurrentChallengeState() {
    BlimksPlayerData* record = Record();
    if (record == nullptr || (record->*m_kind->activeId).empty()) {
        return std::nullopt;
    }
    const std::string& id = record->*m_kind->activeId;
    const ChallengeModeData* challenge = m_database.GetChallengeInfo(id);
    if (challenge == nullptr) {
        // Kept as it is: the saved challenge's reward stays due, and no newer challenge replaces it.
        Log::Warning("Challenge Mode {} not found.", id);
        return std::nullopt;
    }
    // Callers rely on this side effect: afterwards the timers, mission and rewards are those of
    // the saved challenge, not of whichever one was chosen last.
    UseDefinition(*challenge);
    return ActiveChallengeState(*this, id, record->*m_kind->progress, record->*m_kind->rewardCollected);
}

std::unique_ptr<LevelCount> ChallengeManagerBase::CountLevel() {
    // The progress is copied at this moment, and a win later writes the copy back over the record,
    // so progress saved elsewhere in between would be lost.
    auto state = GetCurrentChallengeState();
    return state ? std::make_unique<ChallengeLevelCount>(*this, std::move(*state)) : nullptr;
}

const ChallengeModeData* ChallengeManagerBase::GetChallengeModeData(std::string_view id) const {
    return m_database.GetChallengeInfo(id);
}

void ChallengeManagerBase::SetNewChallengeData(const ChallengeModeData& data) {
    BlimksPlayerData* record = Record();
    if (record == nullptr) {
        return;
    }
    // The ID, progress and reward flag change together. A flag left true from the old challenge
    // would make the new one look already rewarded and open to replacement.
    record->*m_kind->activeId = data.ID;
    record->*m_kind->progress = 0;
    record->*m_kind->rewardCollected = false;
    m_saveService->Save(false);
}

void ChallengeManagerBase::SaveChallengeProgress(const ActiveChallengeState& state) {
    BlimksPlayerData* record = Record();
    if (record == nullptr) {
        return;
    }
    record->*m_kind->activeId = state.challengeId;
    record->*m_kind->progress = state.progress;
    // The record is saved before the score goes out, so a failed sending leaves the higher total
    // here, where FetchPlayerRank finds the gap and sends it again.
    m_saveService->Save(true);
    SendScore(state.challengeId, record->playerId, state.progress);
}

// The strings are taken by value because the coroutine can outlast the caller's arguments while it
// waits.
Task<> ChallengeManagerBase::SendScore(std::string id, std::string playerId, int score) {
    if (BlimksDynamoDB* cloud = BlimksDynamoDB::Instance()) {
        // The score is the total, so a lost answer is mended by the next win's.
        co_await cloud->SetChallengeScoreForPlayer(std::move(id), std::move(playerId), "", "", score);
    }
}

bool ChallengeManagerBase::ShouldRewardPlayerIfChallengeComplete() {
    // Has to run before the end time is read: it makes the saved challenge the one in use, and the
    // test below looks at that challenge's end.
    const auto state = GetCurrentChallengeState();
    const auto now = ServerNow();
    return state && now && m_challengeData && *now >= m_challengeData->parsedEndTime && !state->rewardCollected;
}

bool ChallengeManagerBase::IsFirstTimeOnChallenge() {
    if (!challengeIsInProgress()) {
        return false;
    }
    const auto state = GetCurrentChallengeState();
    // The key ends in the challenge ID, so a new challenge counts as a first time again. A key
    // never written reads as 0.
    return state && !state->challengeId.empty() &&
           SecurePlayerPrefs::GetInt(m_kind->firstTimeKey + state->challengeId, 0) == 0;
}

void ChallengeManagerBase::SetFirstTimeChallengeShowed() {
    if (!challengeIsInProgress()) {
        return;
    }
    if (const auto state = GetCurrentChallengeState(); state && !state->challengeId.empty()) {
        SecurePlayerPrefs::SetInt(m_kind->firstTimeKey + state->challengeId, 1);
        SecurePlayerPrefs::Save();
    }
}

int ChallengeManagerBase::GetNumberOfCrownsBasedOnRank(int rank) const {
    // Also ensures that a challenge is in use before its rewards are read below.
    if (!challengeIsInProgress()) {
        return 0;
    }
    // Without reward bands, rank 100 gives one crown and rank 101 none.
    if (m_challengeData->rewards.empty()) {
        return rank <= 100 ? 1 : 0;
    }
    int crowns = 0;
    // Bands include both ends, and where they overlap the last match wins: with 1 to 10 giving 5,
    // followed by 1 to 100 giving 2, rank 3 gets 2.
    for (const auto& band : m_challengeData->rewards) {
        if (band.from <= rank && rank <= band.to) {
            crowns = band.amount;
        }
    }
    return crowns;
}

ChallengeModeData ChallengeManagerBase::GetChallengeModeDataBaseByDay(double days) const {
    // For the area challenge, the one in use is returned whatever the day asked for; the table is
    // searched only when there is none. The level-cap challenge always searches its table.
    if (m_kind->hasLevelWindow) {
        if (m_challengeData) {
            return *m_challengeData;
        }
        return m_database.GetNextAreaChallengeModeData(days, Clock::UtcNow());
    }
    return m_database.GetNextChallengeModeData(days, Clock::UtcNow());
}

// The player's state

ActiveChallengeState::ActiveChallengeState(const ChallengeManagerBase& manager, std::string id, int progress,
                                           bool rewardCollected)
    : challengeId(std::move(id)), progress(progress), rewardCollected(rewardCollected), m_manager(&manager) {}

// Not held at zero: five minutes after the end, the result is minus five minutes.
std::optional<TimeSpan> ActiveChallengeState::timeRemaining() const {
    const auto end = endTime();
    const auto now = ChallengeManagerBase::ServerNow();
    return end && now ? std::optional(*end - *now) : std::nullopt;
}

std::optional<DateTime> ActiveChallengeState::endTime() const {
    // Reads the manager's challenge in use rather than looking up challengeId, so the answer
    // follows a later change of that challenge.
    const ChallengeModeData* challenge = m_manager->challengeData();
    return challenge != nullptr && ChallengeManagerBase::ServerNow() ? std::optional(challenge->parsedEndTime)
                                                                     : std::nullopt;
}

std::string ActiveChallengeState::TimeRemainingText() const {
    return ChallengeTimes::RemainingText(timeRemaining());
}

void ActiveChallengeState::BubblePopped(const IBubble& bubble) {
    const ChallengeModeData* challenge = m_manager->challengeData();
    // A bubble with an empty color mask counts for nothing, as does one that is not a
    // ColoredBubbleBase, even when the mission is to pop bubbles.
    const int mask = static_cast<int>(bubble.GetBubbleColorMask());
    if (challenge == nullptr || mask == 0 || challenge->missionType != EventMissionType::PopBubbles ||
        dynamic_cast<const ColoredBubbleBase*>(&bubble) == nullptr) {
        return;
    }
    progress += EventGoal::PopCount(mask, challenge->color);
}

void ActiveChallengeState::SuperActivated(std::string_view super) {
    const ChallengeModeData* challenge = m_manager->challengeData();
    if (challenge != nullptr && challenge->missionType == EventMissionType::UseSuper) {
        progress += EventGoal::SuperCount(challenge->superType, super);
    }
}

void ActiveChallengeState::WinLevel(std::string_view super) {
    const ChallengeModeData* challenge = m_manager->challengeData();
    // Winning alone is not enough to add a fixed point: the amount comes from comparing the
    // challenge's super type with the one passed in.
    if (challenge != nullptr && challenge->missionType == EventMissionType::WinLevels) {
        progress += EventGoal::SuperCount(challenge->superType, super);
    }
}

std::string ActiveChallengeState::ToString() const {
    const auto remaining = timeRemaining();
    // Seconds are cut to whole ones, so 90.9 shows as "90s"; the field is empty when the remaining
    // time is unknown.
    return fmt::format("challengeId: '{}', timeRemaining: '{}', progress: '{}', playerRank: '{}'", challengeId,
                       remaining ? fmt::format("{}s", static_cast<int64_t>(remaining->TotalSeconds())) : "", progress,
                       m_manager->playerRank);
}

} // namespace Vektal
