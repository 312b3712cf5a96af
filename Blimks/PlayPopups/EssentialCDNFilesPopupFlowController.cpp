/*
 * Runs a loop of two popups whose only way out is `EndFlow`. Closing the prompt leads to the
 * loading bar when online and back to the prompt when offline; the bar either ends the flow or, on
 * a failure, returns to the prompt. Between steps the flow lives in the shared pointer held by a
 * popup's listener or by the waiting routine, so it must already be owned by a `shared_ptr` when
 * `StartFlow` runs.
 */
#include "Blimks/PlayPopups/EssentialCDNFilesPopupFlowController.h"

#include "Blimks/PlayPopups/LoadingBarPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/System/Application.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Sdk/CoroutineRunner.h"
#include "services/Downloads/EssentialCDNFilesManager.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {
namespace {

constexpr std::array<std::string_view, 3> StarterLocations{"villageLocation", "gymLocation", "workshopLocation"};

// An id without decoration data does not count, nor does a decoration unlocked at a starter
// location: one from "gymLocation" is found once in the list, so the answer is false.
bool NeedsBundle(const NpcPlacematData& placed) {
    const BlimkDatabase& catalogue = *BlimkDatabase::Instance();
    const DecorationData* decoration = catalogue.TryGetDecorationData(placed.npcId);
    return catalogue.GetNpcType(placed.npcId) == NpcType::DECORATION && decoration != nullptr &&
           std::ranges::count(StarterLocations, decoration->npcUnlockLocation) == 0;
}

IPopupService& Popups() {
    return *NewPopupService::Instance();
}

// Only flows listen to these two popups. Each lookup drops the listeners, and so also a flow that was left waiting when
// a scene change hid its popup.

ClosePopup* TakePrompt() {
    auto* prompt = Popups().GetPopup<ClosePopup>("ConnectToInternetPopup");
    prompt->CloseEvent.Clear();
    return prompt;
}

LoadingBarPopup* TakeLoadingBar() {
    auto* bar = Popups().GetPopup<LoadingBarPopup>("LoadingBarPopup");
    bar->CloseEvent.Clear();
    bar->InternetFailure.Clear();
    return bar;
}

} // namespace

bool EssentialCDNFilesPopupFlowController::AreDecorationAssetBundlesRequired() {
    const BlimksPlayerData& record = BlimksSaveService::Record();
    // The index is one below the level's number, so index 4 means that level 6 is next. Widening
    // before the addition keeps a very large index from overflowing.
    const int64_t nextLevel = int64_t{record.highestLevelCompletedIndex} + 2;
    return nextLevel >= EssentialCDNFilesManager::MIN_LEVEL_TO_FORCE_DOWNLOAD ||
           std::ranges::any_of(record.placematPositions.npcs, NeedsBundle);
}

void EssentialCDNFilesPopupFlowController::StartFlow(std::function<void()> finishCallback) {
    m_finishCallback = std::move(finishCallback);
    m_isActive = true;
    EssentialCDNFilesManager::RequestDownloadOutdatedFilesIfAny();
    if (AreDecorationAssetBundlesRequired() || !EssentialCDNFilesManager::AreAllFilesDownloaded()) {
        OpenConnectToInternetPopup();
    } else {
        EndFlow();
    }
}

void EssentialCDNFilesPopupFlowController::OpenConnectToInternetPopup() {
    ClosePopup* prompt = TakePrompt();
    prompt->CloseEvent.Add([flow = shared_from_this()] { flow->CloseConnectToInternetPopup(); });
    Popups().OpenAndCloseOthers(prompt);
}

void EssentialCDNFilesPopupFlowController::CloseConnectToInternetPopup() {
    Popups().ClosePopup(TakePrompt());
    if (Application::IsOnline()) {
        OpenLoadingBarPopup();
    } else {
        PromptAgain();
    }
}

void EssentialCDNFilesPopupFlowController::PromptAgain() {
    CoroutineRunner::Instance()->StartRoutine(DelayOpenConnectToInternetPopup(shared_from_this()));
}

// The flow is taken by value so that the coroutine's frame owns a share of it across the wait; a
// reference could dangle once the caller returns.
Routine EssentialCDNFilesPopupFlowController::DelayOpenConnectToInternetPopup(Self flow) {
    // Opening the prompt closes other popups, so it waits until none is active or in transition.
    co_await While([] { return Popups().IsTransitioning() || Popups().ActivePopup() != nullptr; });
    flow->OpenConnectToInternetPopup();
}

void EssentialCDNFilesPopupFlowController::OpenLoadingBarPopup() {
    LoadingBarPopup* bar = TakeLoadingBar();
    bar->CloseEvent.Add([flow = shared_from_this()] {
        Popups().ClosePopup(TakeLoadingBar());
        flow->EndFlow();
    });
    bar->InternetFailure.Add([flow = shared_from_this()] {
        Popups().ClosePopup(TakeLoadingBar());
        flow->PromptAgain();
    });
    // Copied at each opening; changing the flow's flag later does not reach a bar that is already
    // open.
    bar->isDismissableBeforeFinishing = isDismissableBeforeFinishing;
    bar->Watch({.ratio = EssentialCDNFilesManager::DownloadRatioModified,
                .isComplete = EssentialCDNFilesManager::AreAllFilesDownloaded,
                .reset = EssentialCDNFilesManager::Reset});
    Popups().OpenAndCloseOthers(bar);
}

void EssentialCDNFilesPopupFlowController::EndFlow() {
    m_isActive = false;
    // The member is emptied before the call, so the callback runs once and may start this flow
    // again with a new callback without losing it. By then `IsActive` is already false.
    if (const auto finished = std::exchange(m_finishCallback, {})) {
        finished();
    }
}

} // namespace Vektal
