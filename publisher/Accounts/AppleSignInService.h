#pragma once

#include "engine/Core/Singleton.h"
#include "publisher/Accounts/SignInWithApple.h"

namespace Vektal {

/// Checks the stored credential once, starts logins, and tells everyone how they ended. Made on first use and kept
/// across scenes. A credential is reported authorized only after the account service has confirmed it: a file on disk
/// alone syncs nothing.
class AppleSignInService : public Component, public Singleton<AppleSignInService> {
public:
    /// Found in the scenes, or made.
    static AppleSignInService& Get();

    [[nodiscard]] static bool IsLoggedInToApple() { return SignInWithApple::SignInData().has_value(); }
    [[nodiscard]] static bool IsPlatformSupported() { return SignInWithApple::IsPlatformSupported(); }

    void Awake() override;
    void OnDestroy() override;

    [[nodiscard]] bool IsInitialized() const { return m_isInitialized; }
    void Init(bool forceInit = false);
    /// For a login about to start with nothing stored: there is nothing to check, and the login confirms its own
    /// credential. A quick login tried now would fail and end that login's flow before it answers.
    void MarkInitialized() { m_isInitialized = true; }
    void LoginWithAppleId();

    static inline Event<std::string> OnCredentialsAuthorized;
    static inline Event<> OnCredentialsNotFound;
    static inline Event<PlatformAccountError> OnCredentialsError;
    static inline Event<std::string> OnCredentialsRevoked;

private:
    void CheckCredentials();
    void OnStateAnswered(CredentialState state);
    void HandleRevoked(std::string message);

    bool m_isInitialized = false;
};

} // namespace Vektal
