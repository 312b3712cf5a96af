// The back key, the exit and about popups, the way to the map hub, and the switches that hold off input.
#include "Blimks/Shell/ExitOnBackKey.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/VillageFlow/Hud/AboutPopup.h"
#include "Blimks/VillageFlow/Hud/CollectionHudManager.h"
#include "Blimks/VillageFlow/Social/CollectionHudFriends.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Engine.h"
#include "engine/Render/Canvas.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "publisher/Messages/IAM.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

// A load already under way makes this return at once, so a second tap cannot start another. The
// save comes before the load, and without a save service the hub still opens.
void CollectionHudManager::OpenMapHub() {
    if (LoadingScreen::IsLoading()) {
        return;
    }
    if (BlimksSaveService* service = saveService()) {
        service->Save(false);
    }
    ExitOnBackKey::OpenedAsAWayOn();
    LoadingScreen::LoadLevel(std::string(mapHubSceneName));
}

// A press is dropped while a scene loads, while an in-app message is displayed, or while an
// earlier press is still being worked through.
void CollectionHudManager::OnBackButton() {
    if (LoadingScreen::IsLoading() || Halvex::IAM::InAppMessageStatus() == Halvex::IAMState::DISPLAYED ||
        backButtonProcessing) {
        return;
    }
    // Raised here rather than inside the routine, so it already holds during the two frames that
    // ProcessBackButton waits. A second press in that time is refused instead of starting a second
    // routine.
    backButtonProcessing = true;
    StartRoutine(ProcessBackButton());
}

Routine CollectionHudManager::ProcessBackButton() {
    // The drawer and popups are looked at only after these waits, so the decision rests on how the
    // screen stands two frame ends after the press, not at the press itself.
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Without the drawer, or while its store tutorial holds the screen, the key does nothing here; nor while a popup
    // is in front, which takes the key itself. An open drawer closes before anything offers to leave.
    CollectionPanesController* drawer = CollectionPanesController::Instance();
    IPopupService* popups = popupService();
    const bool popupInFront =
        popups->ActivePopup() != nullptr || popups->IsTransitioning() || NamedPopup::Top() != nullptr;
    // One press takes one step. With a pane open, the first press closes it and only the next one
    // brings up the exit question.
    if (drawer != nullptr && !drawer->IsInShopFTUE && !popupInFront) {
        if (IsShopComingBack()) {
            // The store is only away while a harvest's berries fly in: the key closes it for good, rather than ask
            // to leave the game under a store that then opens over the question.
            m_shopComingBack.Stop();
        } else if (drawer->IsPaneOpen()) {
            drawer->ClosePane();
        } else {
            OpenExitPopup(*popups);
        }
    }
    // Every branch above falls through to here. A new branch that left the routine early would
    // have to lower the flag too, or OnBackButton would refuse every later press.
    backButtonProcessing = false;
}

void CollectionHudManager::OpenExitPopup(IPopupService& popups) {
    m_exitPopup = popups.GetPopup<ConfirmCancelPopup>("ExitPopup");
    // The reference may be null when no such popup is found, and then nothing opens. The handlers
    // are removed before they are added, so opening the popup again does not make one tap answer
    // twice.
    if (m_exitPopup) {
        m_exitPopup->ConfirmEvent.RemoveAll(this);
        m_exitPopup->CancelEvent.RemoveAll(this);
        m_exitPopup->ConfirmEvent.Add(this, &CollectionHudManager::HandleConfirmExitPopup);
        m_exitPopup->CancelEvent.Add(this, &CollectionHudManager::HandleCancelExitPopup);
        popups.OpenAndCloseOthers(m_exitPopup);
    }
}

void CollectionHudManager::HandleConfirmExitPopup() {
    if (m_exitPopup) {
        CloseOwnPopup(m_exitPopup);
    }
    Engine::RequestQuit();
}

void CollectionHudManager::HandleCancelExitPopup() {
    if (m_exitPopup) {
        CloseOwnPopup(m_exitPopup);
    }
}

// Each opening clears this HUD's handlers and subscribes them afresh, and CloseAboutPopup clears
// them again. The choices that leave for another scene close the popup first.
void CollectionHudManager::OpenAboutPopup() {
    IPopupService* popups = popupService();
    auto* about = popups->GetPopup<AboutPopup>("AboutPopup");
    if (about == nullptr) {
        return;
    }
    UnsubscribeFrom(*about);
    about->CloseEvent.Add(this, &CollectionHudManager::CloseAboutPopup);
    about->SupportClickEvent.Add(this, [] { CollectionHudFriends::HandleSupportClickEvent(); });
    about->ABTestingCheatClickedEvent.Add(this, [this] {
        CloseAboutPopup();
        IPopupService* service = popupService();
        if (auto* cheat = service->GetPopup<ClosePopup>("ABTestingCheatPopup")) {
            cheat->CloseEvent.RemoveAll(this);
            // Closing this popup leads back to the about popup. OpenAboutPopup has to run in full
            // for that, because CloseAboutPopup has already taken the handlers off.
            cheat->CloseEvent.Add(this, [this, cheat] {
                CloseOwnPopup(cheat);
                OpenAboutPopup();
            });
            service->OpenAndCloseOthers(cheat);
        }
    });
    about->GymLevelsClickedEvent.Add(this, [this] {
        IPopupService* service = popupService();
        if (auto* gym = service->GetPopup<ClosePopup>("GymLevelsPopup")) {
            gym->CloseEvent.RemoveAll(this);
            gym->CloseEvent.Add(this, [this, gym] { CloseOwnPopup(gym); });
            // Unlike the choice above, this one does not call CloseAboutPopup, so the about popup
            // keeps its handlers and closing this popup has nothing to reopen.
            service->OpenAndGoToFrontOfQueue(gym);
        }
    });
    about->GoToTitleClickedEvent.Add(this, [this] {
        CloseAboutPopup();
        LoadingScreen::LoadLevel(std::string(titleSceneName));
    });
    about->ResetCollectionScreenClickedEvent.Add(this, [this] {
        CloseAboutPopup();
        LoadingScreen::LoadLevel(std::string(collectionSceneName));
    });
    popups->OpenAndCloseOthers(about);
}

void CollectionHudManager::CloseAboutPopup() {
    IPopupService* popups = popupService();
    if (auto* about = popups->GetPopup<AboutPopup>("AboutPopup")) {
        UnsubscribeFrom(*about);
        popups->ClosePopup(about);
    }
}

// The list must name the same events that OpenAboutPopup subscribes to. One left out would gain
// another handler at each opening and run twice after the second.
void CollectionHudManager::UnsubscribeFrom(AboutPopup& about) {
    for (Event<>* event :
         {&about.CloseEvent, &about.SupportClickEvent, &about.ABTestingCheatClickedEvent, &about.GymLevelsClickedEvent,
          &about.GoToTitleClickedEvent, &about.ResetCollectionScreenClickedEvent}) {
        event->RemoveAll(this);
    }
}

// This also holds off play: HandleGameplayRequested returns early while the scroll view is
// disabled.
void CollectionHudManager::ModifyScrollInput(bool isEnabled) {
    if (m_placematScrollView) {
        m_placematScrollView->SetEnabled(isEnabled);
    }
}

bool CollectionHudManager::IsScrollEnabled() const {
    // Without a scroll view the answer is false, which keeps the regular play gate shut as well.
    return m_placematScrollView && m_placematScrollView->IsEnabled();
}

// The flag is recorded even when there is no canvas to switch. The scroll view is left alone, so
// this does not change what IsScrollEnabled reports.
void CollectionHudManager::SetInteractable(bool interactable) {
    m_isInteractable = interactable;
    if (m_graphicRaycaster) {
        m_graphicRaycaster->SetReceivesRaycasts(interactable);
    }
}

} // namespace Vektal
