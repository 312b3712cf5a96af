#pragma once

#include "Blimks/Minimap/MinimapEventData.h"
#include "BubbleShooterFramework/Levels/ILevelData.h"
#include "engine/Core/Component.h"
#include "engine/Core/Singleton.h"

#include <memory>
#include <set>

namespace Vektal {

class BlimksSaveService;
class IDownloadManager;
class BlimksPlayerData;

/// Picks the player's minimap event from the table, the server's clock, the player's level and the downloaded files,
/// keeps its state in the collection record and answers the rest of the game about it. It changes the live record
/// only; whoever caused a change saves.
class MinimapEventManager : public Component, public Singleton<MinimapEventManager>, public MinimapRun {
public:
    static constexpr const char* LEVEL_OUTCOME_WIN_KEY = "WIN";
    static constexpr const char* LEVEL_OUTCOME_LOSE_KEY = "LOSE";
    static constexpr const char* jsonFileName = "MinimapEventDatabase.json";

    /// Once, at start-up; kept across scenes.
    static void CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager);

    void OnDestroy() override;

    /// A table, the server's time and the constants are there.
    [[nodiscard]] bool isInitialized() const;
    [[nodiscard]] bool minimapDataLoaded() const { return m_database != nullptr; }
    /// The downloaded tables in memory: the current one, and those replaced while a scene could still point into them.
    [[nodiscard]] int DownloadedTablesHeld() const {
        return static_cast<int>(m_replaced.size()) + (m_downloaded ? 1 : 0);
    }
    [[nodiscard]] const std::string& cohort() const { return m_cohort; }

    /// The saved active event while the cohort has it; else the first of the cohort, in table order, that has begun
    /// to be shown, has not ended nor been played, and suits the player's level, which then becomes the active one
    /// if its files are there.
    [[nodiscard]] const MinimapEventData* GetActiveOrUpcomingEvent();
    [[nodiscard]] std::vector<const MinimapEventData*> GetAllMinimapEvents() const;
    [[nodiscard]] bool isActive();
    [[nodiscard]] bool isComingSoon();
    [[nodiscard]] bool IsActiveEventRoguelike() override;
    [[nodiscard]] bool MustShowReward();
    [[nodiscard]] bool ShouldRewardUserForTheCurrentEvent();
    [[nodiscard]] int GetCurrentEventProgress() const override;
    [[nodiscard]] MinimapEventType ActiveOrUpcomingType() override;
    [[nodiscard]] std::optional<int> ActiveOrUpcomingLevelCount() override;
    [[nodiscard]] std::optional<std::string> ActiveOrUpcomingPreLevelBlurb() override;
    [[nodiscard]] std::optional<std::string> ActiveOrUpcomingNpcReward() override;
    [[nodiscard]] const MinimapRewardCheckpointData* GetRewardCheckpointByLevelNumber(int levelNumber);
    /// The first of the pool that the player lacks, else a random rainbow-chest character that the player lacks.
    [[nodiscard]] std::optional<std::string> GetNpcReward(const MinimapEventData& event) const;
    [[nodiscard]] std::set<std::string> GetOwnedNpcs() const;
    [[nodiscard]] TimeSpan GetTimeSpent() const;
    [[nodiscard]] bool IsFtuePopupShown() const;
    void SetFtuePopupShownToUserToTrue();
    [[nodiscard]] bool IsTimeRunningOutPopupShown() const;
    void SetTimeRunningOutPopupShownToTrue();
    [[nodiscard]] bool LevelRequirementMet(const MinimapEventData& event) const;
    [[nodiscard]] bool DownloadRequirementMet(const MinimapEventData& event) const;
    [[nodiscard]] std::vector<std::string> GetMissingFiles(const MinimapEventData& event) const;
    /// The file of level `levelNumber` (from 1) of the current event, downloaded or else built in; null without one.
    [[nodiscard]] LevelDataPtr LoadEventLevel(int levelNumber);
    /// A level of the game's own, by file name without extension, in either of the forms that they are kept in.
    [[nodiscard]] static LevelDataPtr LoadBuiltInLevel(const std::string& fileName);

    void RecordLevelWin(int levelNumberWon);
    void RecordLevelLoss();
    void ResetLevelWinStatus();
    void ResetMinimapLevelProgress();
    /// Ends the active event: its id joins the played list and the active fields are cleared.
    void CompleteCurrentEvent();
    /// Clears the active fields without counting the event as played.
    void ClearActiveMinimapEvent();

    /// Asks for every file of every event of the cohort.
    void RequestEventFiles();
    /// The table in use from now on: a download's, or for tests and the events editor their own. The events of the
    /// one before stay readable for the run, since the village's button and the map keep the event that they show.
    void SetDatabase(std::unique_ptr<MinimapEventDatabase> database);

private:
    void Init(BlimksSaveService* saveService, IDownloadManager* downloadManager);
    void HandleConstantsLoaded();
    void HandleServerTimeFetched();
    void LoadDownloadedTable();
    void TryDownloadTable();
    void HandleDownloadResult(const std::string& fileName, bool isSuccessful);
    /// The replaced tables go between scenes, when nothing points into them any more.
    void FreeReplacedTables();
    [[nodiscard]] BlimksPlayerData* Record() const;
    [[nodiscard]] static DateTimeOffset Now();

    Ref<BlimksSaveService> m_saveService;
    IDownloadManager* m_downloadManager = nullptr;
    Ref<MinimapEventDatabase> m_builtIn;
    std::unique_ptr<MinimapEventDatabase> m_downloaded;
    std::vector<std::unique_ptr<MinimapEventDatabase>> m_replaced;
    const MinimapEventDatabase* m_database = nullptr;
    std::string m_cohort = "A";
};

} // namespace Vektal
