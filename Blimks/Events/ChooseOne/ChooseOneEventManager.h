#pragma once

#include "Blimks/Events/ChooseOne/ChooseOneEventController.h"
#include "Blimks/Events/EventTableDownload.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Singleton.h"
#include "engine/Util/DateTime.h"
#include "model/Rewards/RewardData.h"

#include <memory>
#include <optional>
#include <string>

namespace Vektal {

class BlimksSaveService;
class IDownloadManager;
class BlimksPlayerData;

/// The choose-one event: loads its definition, says whether the event is on, and grants what a run claimed.
///
/// The definition is the built-in "ChooseOneEvents/ChooseOneEvent" (plain JSON) until "ChooseOneEvent.json" has been
/// downloaded and reads. The event is on while the live-ops constant "CHOOSE_ONE_EVENT_ACTIVE" is "True" and the next
/// level is above the definition's `minLevel`. The record keeps the day window of starts
/// (`lastTimeChooseOneEventPlayer`, `retryTimesChooseOneEvent`): the first start of a window is free.
class ChooseOneEventManager : public Component, public Singleton<ChooseOneEventManager> {
public:
    static constexpr const char* jsonFileName = "ChooseOneEvent.json";
    static constexpr const char* defaultEventJson = "ChooseOneEvents/ChooseOneEvent";
    /// The starts after which the rewarded video is no longer offered for a retry.
    static constexpr int MaxStartsForVideo = 2;

    /// Once, at start-up: the persistent "ChooseOneEventManager" with the manager and the run controller on it.
    static void CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager);

    /// The run controller; null before the manager is created.
    [[nodiscard]] static ChooseOneEventController* EventController();

    /// The event has a definition with a stage, is switched on, and the player's level reaches it.
    [[nodiscard]] bool IsEventActiveAndEnable() const;
    /// The live-ops switch alone.
    [[nodiscard]] static bool IsEnable();
    /// None until the download of the definition has settled (read, up to date, or failed to the built-in copy).
    [[nodiscard]] const ChooseOneEventData* GetCurrentEvent() const;
    [[nodiscard]] bool isInitialized() const;

    /// Whether the next start is free: none in the window yet, or the window is over.
    [[nodiscard]] static bool IsStartFree(const BlimksPlayerData& record, DateTime utcNow);
    /// When the window of starts ends; none without a start.
    [[nodiscard]] static std::optional<DateTime> WindowEnd(const BlimksPlayerData& record);
    /// The village records a start when it opens the event: today's local date and one more start. The caller saves.
    static void RecordStart(BlimksPlayerData& record, DateTime localNow);
    /// The rewarded video may pay a retry while the event is on and fewer than two starts were made today.
    [[nodiscard]] static bool IsVideoRetryAllowed();

    /// Shows the claimed rewards in the reward sequence and, when it is done, grants them and saves with a sync.
    void StartRewardCollection(const RewardData& rewardData);
    /// After a claim has been granted and saved.
    Event<> RewardsCollectedEvent;

    /// Reads a definition into the one in use; false (and logged) when it is not one.
    bool LoadDefinition(const ChooseOneEventData& data);

    void OnDestroy() override;

private:
    void Init(BlimksSaveService* saveService, IDownloadManager* downloadManager);
    void LoadDefaultDefinition();
    void OnRewardsDone();

    std::optional<ChooseOneEventData> chooseOneEvent;
    std::optional<std::string> _rewardId;
    bool eventDownloaded = false;
    BlimksSaveService* m_saveService = nullptr;
    IDownloadManager* m_downloadManager = nullptr;
    std::unique_ptr<EventTableDownload> m_download;
    Subscription m_downloadInitialized;
    Subscription m_downloadResults;
    Subscription m_rewardDone;
};

} // namespace Vektal
