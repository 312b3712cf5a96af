/*
 * Turns the answers of the SignInWithApple wrapper into static events, which listeners can
 * subscribe to before a service object exists. The first Init and each login ask for the
 * credential state, and the answer goes through OnStateAnswered; a first check with nothing stored
 * tries a quick login instead. Revocations travel from the wrapper's event through HandleRevoked
 * to OnCredentialsRevoked.
 */
#include "publisher/Accounts/AppleSignInService.h"

#include "engine/Core/Node.h"
#include "engine/Core/Scenes.h"

namespace Vektal {

AppleSignInService& AppleSignInService::Get() {
    if (Instance() == nullptr) {
        if (auto* found = Scenes::FindComponent<AppleSignInService>()) {
            SetInstance(found);
        } else {
            // Awake has to claim the instance before this call returns, because the last line
            // dereferences it.
            Scenes::CreatePersistent<AppleSignInService>("AppleSignInService");
        }
    }
    return *Instance();
}

void AppleSignInService::Awake() {
    if (!ClaimPersistentInstance()) {
        return;
    }
    // The wrapper component's Update is what lets the platform deliver its pending answers each
    // frame.
    if (GetComponent<SignInWithApple>() == nullptr) {
        GetNode()->AddComponent<SignInWithApple>();
    }
    SignInWithApple::OnCredentialsRevoked().Add(this, &AppleSignInService::HandleRevoked);
}

void AppleSignInService::OnDestroy() {
    SignInWithApple::OnCredentialsRevoked().RemoveAll(this);
}

void AppleSignInService::Init(bool forceInit) {
    if (m_isInitialized && !forceInit) {
        return;
    }
    m_isInitialized = true;
    // The wrapper initialises once, so only the first call checks.
    SignInWithApple::Init([this] { CheckCredentials(); });
}

void AppleSignInService::CheckCredentials() {
    SignInWithApple::GetCredentialState(
        [this](CredentialState state) { OnStateAnswered(state); },
        [](const PlatformAccountError& error) { OnCredentialsError.Invoke(error); },
        [] {
            SignInWithApple::QuickLoginWithAppleID(
                [](const PlatformCredential&) {
                    // The quick login came from the account service itself.
                    if (const auto stored = SignInWithApple::SignInData()) {
                        OnCredentialsAuthorized.Invoke(*stored->user);
                    }
                },
                [](const PlatformAccountError& error) { OnCredentialsError.Invoke(error); });
        });
}

void AppleSignInService::OnStateAnswered(CredentialState state) {
    // Read before RevokeCredentials deletes the file, since the user id becomes the message.
    // Revoked and NotFound both raise two events in this order: OnCredentialsRevoked, then
    // OnCredentialsNotFound.
    const auto stored = SignInWithApple::SignInData();
    switch (state) {
    case CredentialState::Revoked:
    case CredentialState::NotFound:
        SignInWithApple::RevokeCredentials(stored && stored->user ? *stored->user : std::string());
        OnCredentialsNotFound.Invoke();
        break;
    case CredentialState::Authorized:
        // The file may have gone while the question was open, and then nothing is reported. A
        // record that loads has a user, because FromJson refuses one without.
        if (stored) {
            OnCredentialsAuthorized.Invoke(*stored->user);
        }
        break;
    case CredentialState::Transferred:
        break;
    }
}

void AppleSignInService::LoginWithAppleId() {
    SignInWithApple::LoginWithAppleID(
        IPlatformAccount::FullNameOption | IPlatformAccount::EmailOption,
        // A fresh credential is confirmed with the account service too before anything syncs by it.
        [this](const PlatformCredential&) {
            // The wrapper has written the credential to disk before this callback runs, so the
            // check finds it. If it can't be read back, the login is reported as not found and no
            // quick login follows.
            SignInWithApple::GetCredentialState(
                [this](CredentialState state) { OnStateAnswered(state); },
                [](const PlatformAccountError& error) { OnCredentialsError.Invoke(error); },
                [] { OnCredentialsNotFound.Invoke(); });
        },
        [](const PlatformAccountError& error) { OnCredentialsError.Invoke(error); });
}

void AppleSignInService::HandleRevoked(std::string message) {
    OnCredentialsRevoked.Invoke(std::move(message));
}

} // namespace Vektal
