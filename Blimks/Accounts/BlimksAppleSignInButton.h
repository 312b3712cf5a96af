#pragma once

#include "publisher/Accounts/AppleSignInButton.h"

namespace Vektal {

/// The game's device-account button. It hides its node as it starts; a screen that offers it shows it again.
class BlimksAppleSignInButton : public AppleSignInButton {
public:
    static void Describe(Fields<BlimksAppleSignInButton>& fields);

    void Start() override;

protected:
    [[nodiscard]] std::string getLocalizedButtonText(AppleSignInButtonState state) const override;
    void OnConnected() override;

private:
    std::string m_connectedKey = "AppleLoginButtonConnected";
    std::string m_notConnectedKey = "AppleLoginButtonNotConnected";
    std::string m_connectingKey = "AppleLoginButtonConnecting";
    std::string m_notSupportedKey = "AppleLoginButtonNotSupported";
};

} // namespace Vektal
