#pragma once

#include "Blimks/Challenges/ChallengeTable.h"
#include "Blimks/Shooter/LevelCount.h"
#include "engine/Core/Component.h"
#include "engine/Core/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Vektal {

class BlimksSaveService;
class IDownloadManager;
class IBubble;
class BlimksPlayerData;
struct LeaderboardData;

/// What tells the two challenges apart: their tables, record fields, preference and popups.
struct ChallengeKind {
    const char* managerName;
    const char* jsonFileName;
    /// The built-in copy of the table, among the resources.
    const char* builtInPath;
    /// Followed by the challenge id: 1 once the challenge's first-time screen has been shown on this device.
    const char* firstTimeKey;
    std::string BlimksPlayerData::* activeId;
    int BlimksPlayerData::* progress;
    bool BlimksPlayerData::* rewardCollected;
    int BlimksPlayerData::* crownsAcquired;
    /// The area challenge offers itself in a level window below the last level; the level-cap challenge once the
    /// last level is won.
    bool hasLevelWindow;
};

class ChallengeManagerBase;

/// The player's state in the saved challenge: a copy of the record's fields, changed nothing until it is saved.
class ActiveChallengeState {
public:
    ActiveChallengeState(const ChallengeManagerBase& manager, std::string id, int progress, bool rewardCollected);

    std::string challengeId;
    int progress = 0;
    bool rewardCollected = false;

    /// Until the end of the challenge in use, by the server's clock; none without a challenge or server time.
    [[nodiscard]] std::optional<TimeSpan> timeRemaining() const;
    [[nodiscard]] std::optional<DateTime> endTime() const;
    [[nodiscard]] std::string TimeRemainingText() const;

    // What a level feeds while the challenge runs.
    void BubblePopped(const IBubble& bubble);
    void SuperActivated(std::string_view super);
    void WinLevel(std::string_view super);

    [[nodiscard]] std::string ToString() const;

private:
    const ChallengeManagerBase* m_manager;
};

/// A timed contest on a cloud leaderboard: picks the running challenge from the table and the server time, keeps the
/// player's progress in the collection record and sends it as the score. Created once; lives for the whole run.
class ChallengeManagerBase : public Component {
public:
    [[nodiscard]] const ChallengeKind& Kind() const { return *m_kind; }

    /// The challenge in use, for every hook, timer and screen; null until one is chosen.
    [[nodiscard]] const ChallengeModeData* challengeData() const { return m_challengeData.get(); }
    /// The player's last known rank in it.
    int playerRank = 0;

    /// The server time is known and before the end of the challenge in use. Its start is not tested.
    [[nodiscard]] bool challengeIsInProgress() const;
    [[nodiscard]] bool IsChallengeInProgress(const ChallengeModeData* data) const;
    [[nodiscard]] bool IsChallengeUnlocked(int currentLevel, const ChallengeModeData* data) const;

    /// Takes the first running challenge for the player; a newer one replaces the saved one only once the saved
    /// one's reward has been collected.
    void CheckWhichChallengeIsActive();
    /// The saved challenge's state, which also makes its definition the one in use; none without one.
    [[nodiscard]] std::optional<ActiveChallengeState> GetCurrentChallengeState();
    /// What a level played now counts for the saved challenge, from its state: counted while the challenge runs, and
    /// saved with a win even after its end, so that the leaderboard holds the final total. Null without one.
    [[nodiscard]] std::unique_ptr<LevelCount> CountLevel();
    void SetNewChallengeData(const ChallengeModeData& data);
    /// Saves the state with a sync and sends its progress as the player's score.
    void SaveChallengeProgress(const ActiveChallengeState& state);
    /// The saved challenge has ended and its reward has not been given.
    [[nodiscard]] bool ShouldRewardPlayerIfChallengeComplete();
    [[nodiscard]] bool IsFirstTimeOnChallenge();
    void SetFirstTimeChallengeShowed();
    [[nodiscard]] int GetNumberOfCrownsBasedOnRank(int rank) const;
    [[nodiscard]] ChallengeModeData GetChallengeModeDataBaseByDay(double days) const;
    [[nodiscard]] const ChallengeModeData* GetChallengeModeData(std::string_view id) const;
    [[nodiscard]] const ChallengeModeDatabase& Database() const { return m_database; }
    /// Replaces the table in use from a local file, for authoring and tests.
    void LoadJSON(const std::string& localPath);
    /// Replaces the table in use and settles the challenge again.
    void UseTable(ChallengeModeDatabase table);

    /// Asks the cloud for the player's rank in the challenge in use; keeps the rank (0 when negative) and crowns.
    /// None after a failure.
    Task<std::optional<LeaderboardData>> FetchPlayerRank();

    /// The server's clock, or none before it is known.
    [[nodiscard]] static std::optional<DateTime> ServerNow();

protected:
    void Create(const ChallengeKind& kind, BlimksSaveService* saveService, IDownloadManager* downloadManager);

private:
    void LoadDownloadedTable();
    void RequestTable();
    void OnDownloadResult(const std::string& fileName, bool isSuccessful);
    void SetUp();
    void UseDefinition(const ChallengeModeData& data);
    [[nodiscard]] BlimksPlayerData* Record() const;
    Task<> RefreshRank();
    Task<> SendScore(std::string id, std::string playerId, int score);

    const ChallengeKind* m_kind = nullptr;
    Ref<BlimksSaveService> m_saveService;
    Ref<IDownloadManager> m_downloadManager;
    ChallengeModeDatabase m_database;
    std::shared_ptr<const ChallengeModeData> m_challengeData;
};

/// The area challenge: for the players of a level window below the last level.
class AreaChallengeManager : public ChallengeManagerBase {
public:
    static const ChallengeKind kind;
    static constexpr const char* KEY_FIRSTTIME_LEADERBOARDOPEN = "KEY_FIRSTTIME_AREA_LEADERBOARDOPEN";

    static void CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager);
    [[nodiscard]] static AreaChallengeManager* Instance();
};

/// The level-cap challenge: endless levels for the players who have won the last one.
class ChallengeManager : public ChallengeManagerBase {
public:
    static const ChallengeKind kind;
    static constexpr const char* jsonFileName = ChallengeModeDatabase::LEVEL_CAP_JSON_FILENAME;

    static void CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager);
    [[nodiscard]] static ChallengeManager* Instance();
};

} // namespace Vektal
