/*
 * Takes the player from a tap on the button through signing in with Apple to the cloud sync that
 * follows. Clicked starts LogIn, and the answer comes back through one of four AppleSignInService
 * events, whose handlers each finish by drawing the button's new state. When authorized, the user
 * id goes to the save service and a sync is started; the other three outcomes end the flow as
 * failed. m_isLoggingFlow marks a login begun here, so that FinishEvent is raised at most once for
 * it, and not for an event that arrives with no login under way.
 */
#include "publisher/Accounts/AppleSignInButton.h"

#include "engine/Core/Node.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "publisher/Accounts/AppleSignInService.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "publisher/Sdk/CoroutineRunner.h"
#include "publisher/Sdk/HalvexLog.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

using Halvex::HalvexLog;

void AppleSignInButton::Describe(Fields<AppleSignInButton>& fields) {
    fields.Add("button", &AppleSignInButton::m_button);
    fields.Add("buttonText", &AppleSignInButton::m_buttonText);
}

void AppleSignInButton::Awake() {
    // Attached for the button's whole life, hidden or not, so that every login started here ends.
    AppleSignInService::OnCredentialsAuthorized.Add(this, &AppleSignInButton::HandleAppleSignInCredentialAuthorized);
    AppleSignInService::OnCredentialsNotFound.Add(this, &AppleSignInButton::HandleAppleSignInCredentialNotFound);
    AppleSignInService::OnCredentialsError.Add(this, &AppleSignInButton::HandleAppleSignInCredentialError);
    AppleSignInService::OnCredentialsRevoked.Add(this, &AppleSignInButton::HandleAppleSignInCredentialRevoked);
}

void AppleSignInButton::OnDestroy() {
    // The service's events do not belong to this button and can outlive it, so a handler left
    // behind would be called on a destroyed object.
    AppleSignInService::OnCredentialsAuthorized.RemoveAll(this);
    AppleSignInService::OnCredentialsNotFound.RemoveAll(this);
    AppleSignInService::OnCredentialsError.RemoveAll(this);
    AppleSignInService::OnCredentialsRevoked.RemoveAll(this);
}

void AppleSignInButton::OnEnable() {
    if (m_button) {
        // Clicks, unlike the service's events, are heard only while the button is enabled.
        // OnDisable removes the handler, so enabling it again does not attach a second one.
        m_button->ClickEvent.Add(this, &AppleSignInButton::Clicked);
    }
}

void AppleSignInButton::OnDisable() {
    if (m_button) {
        m_button->ClickEvent.RemoveAll(this);
    }
}

void AppleSignInButton::CheckButtonState() {
    // An age that has not been given yet counts as too young. Passing false below records the
    // result in m_active without showing or hiding the node.
    if (CoppaCompliance::AgeSet() && CoppaCompliance::ThirteenOrOver()) {
        showButtonState(AppleSignInButtonState::NotConnected, false);
    } else {
        showButtonState(AppleSignInButtonState::NotSupported, false);
    }
}

void AppleSignInButton::showButtonState(AppleSignInButtonState state, bool needToSetElement) {
    m_state = state;
    const std::string text = getLocalizedButtonText(state);
    switch (state) {
    case AppleSignInButtonState::NotConnected:
    // Connected stays tappable too, as Clicked does nothing while the service is logged in.
    case AppleSignInButtonState::Connected:
        setButtonState(true, true, text, needToSetElement);
        break;
    case AppleSignInButtonState::Connecting:
        // Visible but locked, so that a second tap cannot start another login during this one.
        setButtonState(true, false, text, needToSetElement);
        break;
    case AppleSignInButtonState::NotSupported:
        setButtonState(false, false, text, needToSetElement);
        break;
    }
}

void AppleSignInButton::setButtonState(bool isActive, bool enabled, const std::string& text, bool needToSetElement) {
    // Button and label may each be unset and are handled apart. Without a button, m_active keeps
    // its old value.
    if (m_button) {
        m_button->SetInteractable(enabled);
        m_active = isActive;
        if (needToSetElement) {
            m_button->GetNode()->SetActive(isActive);
        }
    }
    if (m_buttonText) {
        m_buttonText->GetNode()->SetActive(true);
        m_buttonText->SetText(text);
    }
}

bool AppleSignInButton::IsButtonActive() const {
    // The age is asked for again because it may have changed since m_active was set.
    return CoppaCompliance::AgeSet() && m_active && !CoppaCompliance::IsMinor();
}

void AppleSignInButton::Clicked() {
    AppleSignInService::Get();
    if (!AppleSignInService::IsLoggedInToApple()) {
        LogIn();
    }
}

void AppleSignInButton::LogIn() {
    AppleSignInService& service = AppleSignInService::Get();
    if (AppleSignInService::IsLoggedInToApple()) {
        service.Init();
    } else {
        service.MarkInitialized();
    }
    // State and flag are set before the request goes out: an answer that came at once would
    // otherwise be painted over by Connecting, and would find no flow to end.
    showButtonState(AppleSignInButtonState::Connecting, true);
    m_isLoggingFlow = true;
    service.LoginWithAppleId();
}

void AppleSignInButton::EndFlow(bool success, const std::string& message) {
    if (m_isLoggingFlow) {
        // Lowered before the event, so that a listener which starts a new login from it does not
        // have that login's flag cleared.
        m_isLoggingFlow = false;
        FinishEvent.Invoke(success, message);
    }
}

void AppleSignInButton::HandleAppleSignInCredentialAuthorized(const std::string& userId) {
    // The account id alone fetches the cloud record, so it is never written to the log.
    HalvexLog::Log(this, "[ApplerSigninButton] Credentials found!");
    if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
        saves->SetAppleUserId(userId);
        // The button may be hidden, where its own routines would not run.
        CoroutineRunner::Instance()->StartRoutine(SyncAndEnd(Ref<AppleSignInButton>(this)));
        saves->Save(false);
    } else {
        // Without a save service there is no sync to wait for, so the flow is reported as failed
        // here.
        EndFlow(false, "");
    }
    OnConnected();
    showButtonState(AppleSignInButtonState::Connected, true);
}

// The routine runs on the CoroutineRunner and can outlast the button. It therefore holds a Ref and
// tests it after the wait; if the button is gone, the result is dropped.
Routine AppleSignInButton::SyncAndEnd(Ref<AppleSignInButton> button) {
    // A sync that is already running would refuse this one at once, and report the sign-in as failed.
    const SyncResult result = co_await BlimksSaveService::SyncWhenFree();
    if (button) {
        button->OnSyncPlayerDataResult(result.isSuccessful, result.message);
    }
}

// Shared by the three events that leave the player signed out. A revocation that comes long after
// the login finds the flag down and only redraws the button.
void AppleSignInButton::ShowSignedOut() {
    if (m_isLoggingFlow) {
        m_isLoggingFlow = false;
        FinishEvent.Invoke(false, "");
    }
    showButtonState(AppleSignInButtonState::NotConnected, true);
}

void AppleSignInButton::HandleAppleSignInCredentialNotFound() {
    HalvexLog::Warning(this, "[ApplerSigninButton] Credentials not found.");
    ShowSignedOut();
}

void AppleSignInButton::HandleAppleSignInCredentialError(const PlatformAccountError& error) {
    HalvexLog::Error(this, "[ApplerSigninButton] Credentials error: " + error.description + ". " + error.failureReason);
    ShowSignedOut();
}

void AppleSignInButton::HandleAppleSignInCredentialRevoked(const std::string& /*userId*/) {
    HalvexLog::Warning(this, "[ApplerSigninButton] Credentials revoked.");
    ShowSignedOut();
}

} // namespace Vektal
