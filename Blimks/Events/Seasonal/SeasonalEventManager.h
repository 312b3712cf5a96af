#pragma once

#include "Blimks/Events/EventTableDownload.h"
#include "Blimks/Events/Seasonal/SeasonalEvents.h"
#include "Blimks/Shooter/LevelCount.h"
#include "engine/Core/Component.h"
#include "engine/Core/Singleton.h"
#include "model/Rewards/RewardData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vektal {

class BlimksSaveService;
class IBubble;

/// The player's active seasonal event: a copy of the record's fields, made anew by every
/// `SeasonalEventManager::GetCurrentSeasonalEventState`. Its counts reach the record only through
/// `SeasonalEventManager::SetNewSeasonalEventData`, so what a lost or abandoned level counted is dropped.
class ActiveSeasonalEvent {
public:
    ActiveSeasonalEvent(std::string id, std::string cohort);
    ActiveSeasonalEvent(std::string id, std::string cohort, int progress, bool playerAccepted, bool paidToWin);

    /// The counting hooks of a level's shooter. Each counts only for an event of its own kind.
    void BubblePopped(const IBubble& bubble);
    void SuperActivated(std::string_view super);
    void WinLevel(std::string_view super);

    /// Progress over the goal, not clamped; 0 without a current definition.
    [[nodiscard]] float GetProgressRatio() const;
    /// Until the event's end on the server's clock; none before the server's time is known or without a definition.
    [[nodiscard]] std::optional<TimeSpan> timeRemaining() const;
    /// "51:04:05" with all the hours; "00:00:00" when nothing (or nothing known) is left.
    [[nodiscard]] std::string TimeRemainingText() const;
    /// The coins that buy the rest of the goal now.
    [[nodiscard]] int PayToWinCost() const;
    /// Since the event was activated, on the device's clock; zero without a definition.
    [[nodiscard]] TimeSpan TimeSpent() const;
    [[nodiscard]] std::string ToString() const;

    std::string seasonalEventId;
    std::string seasonCohort = "CONTROL";
    int progress = 0;
    bool playerHasSeen = false;
    bool paidToWin = false;

    /// The definition of the current event, which every hook and screen reads; set by the activation scan and by each
    /// rebuild of the state.
    static std::optional<SeasonalEventData> seasonalEventData;
};

/// What a level counts for the seasonal event: a copy of its state, taken when the level is set up while the event
/// runs, and saved with a sync on a win.
class SeasonalLevelCount final : public LevelCount {
public:
    explicit SeasonalLevelCount(ActiveSeasonalEvent state) : m_state(std::move(state)) {}
    /// Null unless an event runs now.
    [[nodiscard]] static std::unique_ptr<LevelCount> Start();

    [[nodiscard]] const ActiveSeasonalEvent& State() const { return m_state; }

    void BubbleRemoved(const IBubble& bubble) override { m_state.BubblePopped(bubble); }
    void SuperActivated(std::string_view super) override { m_state.SuperActivated(super); }
    void LevelWon(std::string_view super) override;

private:
    ActiveSeasonalEvent m_state;
};

/// Which seasonal event the player has, and its progress, kept in the collection record (`seasonalEventsPlayed`,
/// `activeSeasonalEvent*`).
///
/// The table is the built-in "Events/SeasonalEventDatabase.json" until "SeasonalEventDatabase.json" has been downloaded
/// and reads; the cohort is the constant "SEASONAL_DATA_GROUP" ("CONTROL" without it). The village's flow activates the
/// first event of the cohort that the player never had, whose files are downloaded and whose window runs; an event runs
/// at most once for a player. Windows are held against the server's clock.
class SeasonalEventManager : public Component, public Singleton<SeasonalEventManager> {
public:
    static constexpr const char* DefaultCohortName = SeasonalEventDatabase::DefaultCohortName;
    static constexpr const char* jsonFileName = "SeasonalEventDatabase.json";
    static constexpr const char* BuiltInTable = "Events/SeasonalEventDatabase.json";
    static constexpr const char* GuidKey = "SeasonalEventGUID";

    /// Once, at start-up.
    static void CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager);

    /// The village flow's activation: with no active event, the first that may start becomes it.
    static void Init();
    /// The active event's state, rebuilt from the record; none without one (or when its definition is in no cohort).
    [[nodiscard]] static std::optional<ActiveSeasonalEvent> GetCurrentSeasonalEventState();

    /// The current definition's window holds the server's now (no level test).
    [[nodiscard]] static bool seasonalEventInProgress();
    /// An active event whose definition (in its own cohort, or "CONTROL") has a goal that the progress reaches.
    [[nodiscard]] static bool HasCompletedSeasonalEvent();
    /// An active event that is over, complete or not yet seen.
    [[nodiscard]] static bool HasUpdates();
    [[nodiscard]] static std::string currentCohort();

    /// The player's next level reaches the event's and its window holds the server's now. Without `data`, the current.
    [[nodiscard]] bool IsSeasonalEventInProgress(const SeasonalEventData* data = nullptr) const;
    /// Every file that the event needs is downloaded (and none is refused as a name).
    [[nodiscard]] static bool HaveSeasonalEventFilesDownloaded(const SeasonalEventData& data);
    [[nodiscard]] const SeasonalEventData* GetSeasonalEventData(std::string_view seasonalId) const;
    [[nodiscard]] const SeasonalEventData* GetSeasonalEventData(std::string_view seasonalId,
                                                                std::string_view cohort) const;

    /// Writes the state to the record (its id joins the played list) and saves.
    static void SetNewSeasonalEventData(const ActiveSeasonalEvent& active, bool shouldSync);
    /// No active event; saved without a sync. The id stays in the played list.
    static void ResetSeasonalEventData();
    /// The progress that the HUD last showed, over the goal.
    [[nodiscard]] static float GetUserViewedProgress();
    /// The HUD has shown the progress; saved without a sync.
    static void UpdateUserViewedProgress();

    /// The goal is reached and the jeweled chest is owed.
    [[nodiscard]] static bool ShouldRewardPlayerIfSeasonalEventComplete();
    /// A freshly rolled jeweled chest for the player's level.
    [[nodiscard]] static RewardData GetReward();

    /// For the calendar and the notifications: the first event of the cohort whose window meets the next `days` days;
    /// an empty record (empty id) when none does. Played events and the level are not considered.
    [[nodiscard]] static SeasonalEventData GetNextSeasonalEventInDays(int days);

    [[nodiscard]] SeasonalEventDatabase& Database() { return m_seasonalEventDatabase; }

    /// Stops listening to the download manager.
    void OnDestroy() override { m_download.reset(); }

private:
    void Setup(BlimksSaveService* saveService, IDownloadManager* downloadManager);
    void CheckWhichSeasonalEventIsActive();

    SeasonalEventDatabase m_seasonalEventDatabase;
    std::unique_ptr<EventTableDownload> m_download;
    static BlimksSaveService* s_saveService;
    static IDownloadManager* s_downloadManager;
};

} // namespace Vektal
