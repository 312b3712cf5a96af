#pragma once

#include "Blimks/Village/Panes/DrawerEvents.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Util/DateTime.h"
#include "model/Quests/QuestData.h"

#include <memory>
#include <vector>

namespace Vektal {

class BlimksSaveService;
class IDownloadManager;
class Quest;
class QuestDatabase;

/// Owns the player's active quests, at most three of different types. It offers a new one each cooldown while fewer
/// than three are active, lets the player swap one a day and completes them; the quest pane grants the rewards. The
/// quest state lives in the collection record, which the screens that change it save.
class QuestManager {
public:
    static constexpr const char* jsonFileName = "QuestDatabaseV2.json";
    static constexpr int MaxActiveQuests = 3;

    /// Does all its work on every call: loads the tables, follows the constants and rebuilds the active quests from
    /// the record. Without a download manager only the built-in table serves.
    static void Initialize(BlimksSaveService* saveService, IDownloadManager* downloadManager = nullptr);

    /// Whether `Initialize` has run in this run of the game.
    [[nodiscard]] static bool IsInitialized();
    [[nodiscard]] static bool IsOn();
    /// On, with a record, and the player's level (highest completed index + 1) at the required one.
    [[nodiscard]] static bool IsUnlocked();
    [[nodiscard]] static int GetRequiredLevelToUnlock();
    [[nodiscard]] static std::string GetQuestCohort();
    [[nodiscard]] static const std::vector<std::unique_ptr<Quest>>& GetActiveQuests();
    /// The table in use; null before `Initialize`.
    [[nodiscard]] static const QuestDatabase* GetDatabase();

    [[nodiscard]] static DateTimeOffset GetLastRefreshTime();
    [[nodiscard]] static DateTimeOffset GetNextRefreshTime();
    [[nodiscard]] static TimeSpan GetRefreshCooldown();
    [[nodiscard]] static DateTimeOffset GetLastQuestChangeTime();
    /// The difficulties named by the constants, in order; not consulted when a quest is chosen.
    [[nodiscard]] static const std::vector<QuestDifficulty>& GetDifficultyCadence();

    [[nodiscard]] static bool HasNextQuest();
    /// A random row of the cohort that no active quest shares an id or a type with, that the player's level allows
    /// and, for a decoration quest, whose decoration the player does not own. Null when there is none.
    [[nodiscard]] static const QuestData* GetNextQuestData();

    /// Once a local day, and only when there is a quest to swap to.
    [[nodiscard]] static bool CanChangeQuest();
    /// Swaps `quest` for a new one of another type, which it answers; null, with nothing changed, if there is none.
    static Quest* ChangeQuest(Quest* quest);
    static Quest* AddNewQuest();
    /// Removes it and offers the next if the cooldown allows. The reward is the caller's.
    static void CompleteQuest(Quest* quest);
    static void RemoveQuest(Quest* quest);
    /// Runs every frame.
    static void AttemptRefresh();

    [[nodiscard]] static bool IsQuestSeen(const Quest& quest);
    static void SetQuestAsSeen(const Quest& quest);
    [[nodiscard]] static QuestStatus* GetQuestStatus(std::string_view questId);

    [[nodiscard]] static bool HasSeenFtue();
    static void SetFtueAsSeen();
    static void ResetSeenFtue();
    /// The player has never been offered a quest.
    [[nodiscard]] static bool IsFirstTime();

    /// With the old and the new progress.
    static inline Event<Quest*, int, int> QuestProgressChangeEvent;
    /// A quest was offered by a refresh; it is the last of the active ones. It is the drawer's, which recounts the
    /// missions tab's badge on it.
    static inline Event<>& RefreshEvent = DrawerEvents::MissionsChanged;

private:
    friend class QuestManagerHelper;

    static void ReadSettings();
    static void ReinstantiateActiveQuests();
    static void LoadDownloadedTable();
    static void TryDownload();
    static void HandleDownloadResult(const std::string& fileName, bool isSuccessful);
    static Quest* Activate(const QuestData& row);
    static void Deactivate(Quest& quest);
    static void HandleProgressChange(Quest* quest, int oldProgress, int newProgress);
};

/// The persistent node "QuestManagerHelper", which offers new quests as time passes, and hears what the manager
/// listens to.
class QuestManagerHelper : public Component {
public:
    void Update() override { QuestManager::AttemptRefresh(); }

    void HandleConstantsLoaded() { QuestManager::ReadSettings(); }
    void HandleDownloadsReady() { QuestManager::TryDownload(); }
    void HandleDownloadResult(const std::string& fileName, bool isSuccessful) {
        QuestManager::HandleDownloadResult(fileName, isSuccessful);
    }
    void HandleProgressChange(Quest* quest, int oldProgress, int newProgress) {
        QuestManager::HandleProgressChange(quest, oldProgress, newProgress);
    }
};

} // namespace Vektal
