/*
 * Keeps the event's definition, decides whether the event is offered and pays out a finished run.
 * Init reads the built-in definition first; a downloaded one replaces it through LoadDefinition,
 * which also hands it to the controller on the same node. The checks on starts work from the
 * player's record, which holds the day window and the number of starts. A claim goes through
 * RewardsDue in a fixed order: owed, shown, then paid in OnRewardsDone.
 */
#include "Blimks/Events/ChooseOne/ChooseOneEventManager.h"

#include "Blimks/Rewards/RewardActions.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Rewards/RewardsDue.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Core/Log.h"
#include "engine/Core/Node.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Clock.h"
#include "model/Events/EventTime.h"
#include "publisher/Ads/AdLimits.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void ChooseOneEventManager::CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager) {
    auto* manager = Scenes::CreatePersistent<ChooseOneEventManager>("ChooseOneEventManager");
    // The controller has to be on the node before Init, because LoadDefinition looks it up there
    // to pass the definition on.
    manager->GetNode()->AddComponent<ChooseOneEventController>();
    SetInstance(manager);
    manager->Init(saveService, downloadManager);
    // Looks the manager up at each call and captures nothing, so the hook answers false when there
    // is no instance.
    Halvex::AdLimits::ChooseOneEventIsOn = [] {
        const ChooseOneEventManager* self = Instance();
        return self != nullptr && self->IsEventActiveAndEnable();
    };
}

ChooseOneEventController* ChooseOneEventManager::EventController() {
    const ChooseOneEventManager* self = Instance();
    return self != nullptr ? self->GetComponent<ChooseOneEventController>() : nullptr;
}

void ChooseOneEventManager::Init(BlimksSaveService* saveService, IDownloadManager* downloadManager) {
    m_saveService = saveService;
    m_downloadManager = downloadManager;
    eventDownloaded = false;
    // Read before the download starts, so that a downloaded definition replaces the built-in one
    // and not the other way round.
    LoadDefaultDefinition();
    m_download = std::make_unique<EventTableDownload>(jsonFileName, [this](std::string_view encrypted) {
        const auto data = ChooseOneEventData::FromEncrypted(encrypted);
        // The result tells the download whether the file was usable; a rejected one leaves the
        // definition in use untouched.
        return data && LoadDefinition(*data);
    });
    m_download->Start(downloadManager);
    if (downloadManager == nullptr) {
        return;
    }
    // The download has settled once the file is up to date, or once a result for it came in, whatever it was: a
    // failed one leaves the built-in definition, which was read first.
    auto settle = [this] {
        if (m_downloadManager->IsDownloadedAndUpToDate(jsonFileName)) {
            eventDownloaded = true;
            return;
        }
        m_downloadResults = m_downloadManager->DownloadResultEvent.Add([this](const std::string& fileName, bool) {
            // The event reports results for other files too, so the name is compared. The success
            // flag is ignored on purpose, as a failure settles the matter as well.
            if (fileName == jsonFileName) {
                eventDownloaded = true;
            }
        });
    };
    if (downloadManager->IsInitialized()) {
        settle();
    } else {
        m_downloadInitialized = downloadManager->InitializedEvent.Add(settle);
    }
}

// The handlers and the download's callback hold a plain pointer to this manager, so they must go
// before it does.
void ChooseOneEventManager::OnDestroy() {
    if (m_downloadManager != nullptr) {
        m_downloadManager->InitializedEvent.Remove(m_downloadInitialized);
        m_downloadManager->DownloadResultEvent.Remove(m_downloadResults);
    }
    m_download.reset();
}

void ChooseOneEventManager::LoadDefaultDefinition() {
    const std::string text = Resources::ReadText(std::string(defaultEventJson) + ".json").value_or("");
    if (text.empty()) {
        Log::Error("[ChooseOneEventManager] No default json found.");
        return;
    }
    const auto data = ChooseOneEventData::FromPlainJson(text);
    if (!data) {
        Log::Error("[ChooseOneEventManager] Fail to read default event json");
        return;
    }
    LoadDefinition(*data);
}

// Stores one copy here and gives the controller its own. The controller's Init also sets its state
// to InActive, so a definition that arrives during a run ends that run.
bool ChooseOneEventManager::LoadDefinition(const ChooseOneEventData& data) {
    chooseOneEvent = data;
    if (ChooseOneEventController* controller = GetComponent<ChooseOneEventController>()) {
        controller->Init(data);
    }
    return true;
}

bool ChooseOneEventManager::IsEnable() {
    // The comparison is exact: a missing constant, "true" or "1" all leave the event off.
    return GameConstants::TryGetString(ConstantKeys::ChooseOneEventEnable).value_or("") == "True";
}

bool ChooseOneEventManager::IsEventActiveAndEnable() const {
    const ChooseOneEventController* controller = GetComponent<ChooseOneEventController>();
    const BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    if (controller == nullptr || record == nullptr || !controller->currentEvent ||
        controller->currentEvent->stages.empty() || !IsEnable()) {
        return false;
    }
    // Index + 2 is the number of the next level, counting from 1. With minLevel 10, a highest
    // index of 8 gives 10 and is not enough; 9 gives 11 and is.
    return record->highestLevelCompletedIndex + 2 > controller->currentEvent->minLevel;
}

// Holds back even the built-in definition until the download has settled, so callers must expect
// null before that.
const ChooseOneEventData* ChooseOneEventManager::GetCurrentEvent() const {
    return eventDownloaded && chooseOneEvent ? &*chooseOneEvent : nullptr;
}

// Needs a definition from either source, a known server time and the loaded constants.
bool ChooseOneEventManager::isInitialized() const {
    return chooseOneEvent.has_value() && EventTime::ServerNow().has_value() && GameConstants::ConstantsLoaded();
}

// A negative start means that no window is open. Otherwise the window ends exactly one day of
// ticks after the stored midnight.
std::optional<DateTime> ChooseOneEventManager::WindowEnd(const BlimksPlayerData& record) {
    if (record.lastTimeChooseOneEventPlayer < 0) {
        return std::nullopt;
    }
    return DateTime(record.lastTimeChooseOneEventPlayer + TimeSpan::TicksPerDay, DateTimeKind::Utc);
}

bool ChooseOneEventManager::IsStartFree(const BlimksPlayerData& record, DateTime utcNow) {
    const auto end = WindowEnd(record);
    // Testing for a missing end first makes the later access to it valid. The comparison is
    // strict, as in ChooseOneEventController::Init: at the very tick of the end the window still
    // counts as open.
    return !end || record.retryTimesChooseOneEvent < 1 || end->Ticks() < utcNow.Ticks();
}

// Cuts the time down to its date, so all starts of one day store the same value. The count only
// goes up here; ChooseOneEventController::Init sets it back to 0 after the window. Saving the
// record is left to the caller.
void ChooseOneEventManager::RecordStart(BlimksPlayerData& record, DateTime localNow) {
    record.lastTimeChooseOneEventPlayer = localNow.Date().Ticks();
    ++record.retryTimesChooseOneEvent;
}

bool ChooseOneEventManager::IsVideoRetryAllowed() {
    const ChooseOneEventManager* self = Instance();
    const BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    // The limit is on the starts counted in the record, not on the retries within the current run.
    return self != nullptr && record != nullptr && self->IsEventActiveAndEnable() &&
           record->retryTimesChooseOneEvent < MaxStartsForVideo;
}

void ChooseOneEventManager::StartRewardCollection(const RewardData& rewardData) {
    // A copy, because entries without a quantity are removed before the claim is recorded.
    // Characters are kept whatever their quantity, since their id is the prize.
    RewardData reward = rewardData;
    for (BoosterTouple& tuple : reward.boosters) {
        if (tuple.booster != BoosterType::NPCUnlock && tuple.GetRolledQuantity() < 1) {
            Log::Warning("Quantity is 0.");
        }
    }
    std::erase_if(reward.boosters, [](const BoosterTouple& tuple) {
        return tuple.booster != BoosterType::NPCUnlock && tuple.GetRolledQuantity() < 1;
    });
    // The claim is due in the record before its chest opens: the run lives only while the game does, so a restart
    // before the chest is done shows it again at the next entry instead of losing it.
    _rewardId = RewardsDue::NewId("chooseone");
    RewardsDue::Owe(*_rewardId, reward, RewardSequenceType::CHOOSEONEEVENT, ChestType::Jeweled);
    auto* popup = RewardsDue::Show(*_rewardId);
    if (popup == nullptr) {
        // Without the popup the claim is still the player's.
        OnRewardsDone();
        return;
    }
    // Removes any earlier handler of this manager from the popup, so that one closing leads to one
    // call.
    popup->DoneEvent.RemoveAll(this);
    popup->DoneEvent.Add(this, [this, popup] {
        popup->DoneEvent.RemoveAll(this);
        if (IPopupService* popups = NewPopupService::Instance()) {
            popups->ClosePopup(popup);
        }
        // Outside the check for the popup service, so the claim is paid even when there is no
        // service to close the popup.
        OnRewardsDone();
    });
}

void ChooseOneEventManager::OnRewardsDone() {
    if (!_rewardId) {
        return;
    }
    // The id is taken out before paying, so a second call finds none and returns without paying
    // again. Listeners are told last, when the payment has been made.
    RewardsDue::Pay(*std::exchange(_rewardId, std::nullopt));
    RewardsCollectedEvent.Invoke();
}

} // namespace Vektal
