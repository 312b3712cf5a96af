/*
 * Holds the places from which a player links a social account: the badge, the save-progress panel
 * and, through `SignInFromPopup`, other popups. Each subscribes to a controller's `FinishEvent`,
 * starts the flow, blocks its own button or popup meanwhile, and in the handler unsubscribes and
 * reads the result. A successful sign-in normally ends in a scene load, so that the scene comes up
 * with the linked record. Two small components beside them choose which button shows and play a
 * login sound.
 */
#include "Blimks/Accounts/SocialConnect.h"

#include "Blimks/Accounts/BlimksAppleSignInButton.h"
#include "Blimks/Accounts/FacebookLoginFlowController.h"
#include "Blimks/Store/Sales/SaleButtons.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Popups/IPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Strings.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "publisher/Sdk/HalvexLog.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

// The badge

void FacebookBadge::Describe(Fields<FacebookBadge>& fields) {
    fields.Add("m_button", &FacebookBadge::m_button);
    fields.Add("m_rewardText", &FacebookBadge::m_rewardText);
    fields.Method("OnLoginClicked", &FacebookBadge::OnLoginClicked);
}

// The constants may have come before the badge or may come later: the first case sets up at once,
// the second waits for the event. An offline badge hides here, and `Setup` then leaves it alone.
void FacebookBadge::Start() {
    if (!Application::IsOnline()) {
        GetNode()->SetActive(false);
    }
    Scenes::LoadedEvent.Add(this, &FacebookBadge::OnSceneLoaded);
    if (m_button) {
        m_button->ClickEvent.Add(this, &FacebookBadge::OnLoginClicked);
    }
    if (GameConstants::ConstantsLoaded()) {
        Setup();
    } else {
        GameConstants::ConstantsLoadedEvent.Add(this, &FacebookBadge::Setup);
    }
}

void FacebookBadge::OnDestroy() {
    m_isDestroyed = true;
    // A running flow keeps its controller alive beyond the badge, so the handler has to go, or the
    // flow's end would call into a destroyed component.
    if (m_facebookLoginFlowController) {
        m_facebookLoginFlowController->FinishEvent.RemoveAll(this);
    }
}

// All the conditions must hold together. A reward of 0, as when the constants have not come, hides
// the badge; so does an account already linked, an age not set or a server time not fetched yet.
bool FacebookBadge::MayShow(int reward) {
    const BlimksSaveService* saves = BlimksSaveService::Instance();
    return saves != nullptr && BlimksSaveService::Record().facebookId.empty() && reward >= 1 &&
           Application::IsOnline() && CoppaCompliance::AgeSet() && ServerTime::IsServerTimeFetched() &&
           !CoppaCompliance::IsMinor();
}

void FacebookBadge::Setup() {
    if (GetNode()->IsActiveInHierarchy()) {
        StartRoutine(SetupRoutine());
    }
}

Routine FacebookBadge::SetupRoutine() {
    GameConstants::ConstantsLoadedEvent.Remove(this, &FacebookBadge::Setup);
    loginReward = GameConstants::GetInt(ConstantKeys::FacebookConnectReward);
    if (m_rewardText) {
        m_rewardText->SetText(Localization::ConvertInt(loginReward));
    }
    if (!MayShow(loginReward)) {
        GetNode()->SetActive(false);
        co_return;
    }
    // The sale button has the same corner: while it shows, the badge gives way.
    co_await Until([] { return *IamSaleButton::BtnStatus != IamSaleButton::Status::INITING; });
    if (*IamSaleButton::BtnStatus == IamSaleButton::Status::SHOWN) {
        GetNode()->SetActive(false);
        co_return;
    }
    // Made only once the badge is to stay. Without a controller `OnLoginClicked` tries the setup
    // again, and starts nothing if there is still none.
    m_facebookLoginFlowController = FacebookLoginFlowController::Create();
}

void FacebookBadge::OnLoginClicked() {
    Halvex::Analytics::Basic_Event(Strings::ToLower(Scenes::ActiveName()) + "_fbConnect");
    if (!m_facebookLoginFlowController) {
        Setup();
    }
    if (!m_facebookLoginFlowController || m_facebookLoginFlowController->IsActive()) {
        return;
    }
    // Added for each flow and removed in the handler, so that a second try after a cancelled
    // sign-in is not answered twice.
    m_facebookLoginFlowController->FinishEvent.Add(this, &FacebookBadge::OnFacebookLoginFlowEnd);
    m_facebookLoginFlowController->StartFlow();
    if (m_button) {
        m_button->SetInteractable(false);
    }
}

void FacebookBadge::OnFacebookLoginFlowEnd(FacebookLoginFlowController* flow) {
    flow->FinishEvent.RemoveAll(this);
    // Success speaks of the sign-in alone: the controller sets it before the sync, so a sync that
    // fails or takes more than 20 seconds still leads to the reload. After a cancelled or failed
    // sign-in only the button is unlocked.
    if (flow->IsFacebookLoginSuccessful()) {
        m_loadedNewScene = false;
        if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
            saves->cloudSyncSuccessful = false;
        }
        if (waitingForSaveServiceResponse) {
            Halvex::HalvexLog::Error(this, "Response already in progress.");
        }
        waitingForSaveServiceResponse = true;
        HandleFacebookAndPlayerSyncComplete(true);
    }
    if (m_button) {
        m_button->SetInteractable(true);
    }
}

void FacebookBadge::HandleFacebookAndPlayerSyncComplete(bool syncSuccess) {
    waitingForSaveServiceResponse = false;
    if (syncSuccess) {
        *doRewardOnSceneLoad = true;
        ReloadCollectionScene();
    }
}

void FacebookBadge::HandleLoginReward() {
    if (m_facebookLoginFlowController) {
        m_facebookLoginFlowController->FinishEvent.RemoveAll(this);
    }
}

void FacebookBadge::ReloadCollectionScene() {
    // One load for each successful sign-in: `OnFacebookLoginFlowEnd` clears the flag, the first
    // pass sets it, and a further call only hides the node.
    if (!m_loadedNewScene) {
        LoadingScreen::LoadLevel("Collection");
        m_loadedNewScene = true;
        if (!m_isDestroyed) {
            StopAllRoutines();
        }
    }
    GetNode()->SetActive(false);
}

void FacebookBadge::OnSceneLoaded(const std::string& sceneName) {
    // The flag is raised just before the sign-in's own reload, so other visits to this scene pass
    // by.
    if (sceneName == "Collection" && *doRewardOnSceneLoad) {
        *doRewardOnSceneLoad = false;
        HandleLoginReward();
    }
}

// The save-progress panel

void SaveProgressPopup::Describe(Fields<SaveProgressPopup>& fields) {
    fields.Add("facebookButton", &SaveProgressPopup::facebookButton);
    fields.Add("appleButton", &SaveProgressPopup::appleButton);
    fields.Method("Close", &SaveProgressPopup::Close);
}

void SaveProgressPopup::Close() {
    // With an animator the panel is only triggered and its node stays active here; without one the
    // node is switched off directly.
    if (auto* animator = GetComponent<Animator>()) {
        animator->SetTrigger("closesocial");
    } else {
        GetNode()->SetActive(false);
    }
}

void SaveProgressPopup::Start() {
    facebookLoginFlowController = FacebookLoginFlowController::Create();
}

void SaveProgressPopup::OnEnable() {
    // Paired with the removal in `OnDisable`, so that opening the panel again does not add a
    // second click handler.
    if (facebookButton) {
        facebookButton->ClickEvent.Add(this, &SaveProgressPopup::OnFacebookButtonClicked);
    }
    StartRoutine(ShowAppleButton());
}

Routine SaveProgressPopup::ShowAppleButton() {
    // The button hides itself as it starts, which on the first opening comes after this.
    co_await NextFrame();
    if (appleButton) {
        appleButton->GetNode()->SetActive(true);
        appleButton->CheckButtonState();
    }
}

void SaveProgressPopup::OnDisable() {
    if (facebookButton) {
        facebookButton->ClickEvent.RemoveAll(this);
    }
    if (appleButton) {
        appleButton->DisableAppleButton();
    }
}

void SaveProgressPopup::OnFacebookButtonClicked() {
    StartFacebookLoginFlow();
}

void SaveProgressPopup::StartFacebookLoginFlow() {
    if (!facebookLoginFlowController) {
        facebookLoginFlowController = FacebookLoginFlowController::Create();
    }
    if (facebookLoginFlowController->IsActive()) {
        return;
    }
    if (facebookButton) {
        // Hidden before the flow starts, since `OnFacebookLoginFlowEnd` may show it again before
        // `StartFlow` returns.
        facebookButton->GetNode()->SetActive(false);
    }
    facebookLoginFlowController->FinishEvent.Add(this, &SaveProgressPopup::OnFacebookLoginFlowEnd);
    facebookLoginFlowController->StartFlow();
}

void SaveProgressPopup::OnFacebookLoginFlowEnd(FacebookLoginFlowController* flow) {
    flow->FinishEvent.RemoveAll(this);
    if (flow->IsFacebookLoginSuccessful()) {
        // The village comes again with the linked record, its friends and without the badge.
        LoadingScreen::LoadLevel(Scenes::ActiveName());
    } else if (facebookButton) {
        // Otherwise the player may try again.
        facebookButton->GetNode()->SetActive(true);
    }
}

// The rest

void CheckSocialButton::Describe(Fields<CheckSocialButton>& fields) {
    fields.Add("facebookButton", &CheckSocialButton::facebookButton);
    fields.Add("socialButton", &CheckSocialButton::socialButton);
    fields.Add("simulateIOS", &CheckSocialButton::simulateIOS);
}

void CheckSocialButton::Start() {
    if (facebookButton) {
        // `simulateIOS` alone decides, not the platform: true shows `socialButton` and hides
        // `facebookButton`, false does the reverse.
        facebookButton->SetActive(!simulateIOS);
    }
    if (socialButton) {
        socialButton->SetActive(simulateIOS);
    }
}

void PlaySfxOnFacebookLogin::Describe(Fields<PlaySfxOnFacebookLogin>& /*fields*/) {}

void PlaySfxOnFacebookLogin::PlayLoginSfx() {
    static const AudioClip clip = AudioClip::Load(SfxResourcesPath);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(clip);
    }
}

// Signs in on behalf of a popup. `flow` belongs to the caller, which must keep it between calls,
// as the check for a running flow reads it. `onSuccess` may be empty; when it returns false, the
// popup stays open and no scene is loaded.
void SignInFromPopup(const Component& owner, std::shared_ptr<FacebookLoginFlowController>& flow, IPopup* popup,
                     std::function<bool()> onSuccess) {
    if (flow && flow->IsActive()) {
        return;
    }
    // A new controller each time, so that the spinner handler below, which is never removed, does
    // not pile up over several tries.
    flow = FacebookLoginFlowController::Create();
    // Watches the popup's node, as the bare `popup` pointer cannot tell whether the popup still
    // exists.
    const Ref<Node> popupNode(popup != nullptr ? popup->GameObject() : nullptr);
    if (popup != nullptr) {
        popup->SetInteractable(false);
    }
    // The flow ends within its time limits, so the spinner and the lock never outlast them. The spinner goes also when
    // `owner` has gone meanwhile.
    if (IPopupService* popups = NewPopupService::Instance()) {
        popups->SetLoadingIndicatorVisible(true);
    }
    flow->FinishEvent.Add([](FacebookLoginFlowController* /*finished*/) {
        if (IPopupService* popups = NewPopupService::Instance()) {
            popups->SetLoadingIndicatorVisible(false);
        }
    });
    const Component* key = &owner;
    flow->FinishEvent.Add(
        key, [key, popup, popupNode, onSuccess = std::move(onSuccess)](FacebookLoginFlowController* finished) {
            finished->FinishEvent.RemoveAll(key);
            IPopupService* popups = NewPopupService::Instance();
            // The popup may have been closed and destroyed while the flow ran.
            IPopup* open = popupNode ? popup : nullptr;
            if (open != nullptr) {
                open->SetInteractable(true);
            }
            // Checked before success, because both can be true: a sign-in whose sync times out
            // counts as successful and as a lost connection. A sync refused with a reason is no
            // lost connection and goes on to the reload.
            if (finished->LostConnection()) {
                // Signed in or not, the record has not come: the popup stays as it was for another try.
                NetworkServiceErrorHandler::CallGenericNoInternetEvent();
                return;
            }
            if (!finished->IsFacebookLoginSuccessful()) {
                return;
            }
            if (onSuccess && !onSuccess()) {
                return;
            }
            if (open != nullptr && popups != nullptr) {
                popups->ClosePopup(open);
            }
            LoadingScreen::LoadLevel(Scenes::ActiveName());
        });
    // Started last, with both handlers in place, since a flow can end before this call returns.
    flow->StartFlow();
}

} // namespace Vektal
