/*
 * Adapts the shared sign-in button to this game: its texts come from localization keys, and a
 * finished connection offers the coin reward. `Start` hides the node, so a screen that shows the
 * button has to do it after that, as `SaveProgressPopup` does by waiting a frame.
 */
#include "Blimks/Accounts/BlimksAppleSignInButton.h"

#include "Blimks/Accounts/ConnectReward.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Node.h"
#include "engine/Data/Fields.h"
#include "publisher/Accounts/AppleSignInService.h"

namespace Vektal {

void BlimksAppleSignInButton::Describe(Fields<BlimksAppleSignInButton>& fields) {
    fields.Base<AppleSignInButton>();
    fields.Add("connectedKey", &BlimksAppleSignInButton::m_connectedKey);
    fields.Add("notConnectedKey", &BlimksAppleSignInButton::m_notConnectedKey);
    fields.Add("connectingKey", &BlimksAppleSignInButton::m_connectingKey);
    fields.Add("notSupportedKey", &BlimksAppleSignInButton::m_notSupportedKey);
}

void BlimksAppleSignInButton::Start() {
    // A stored credential is confirmed with the account service before anything syncs by it.
    if (AppleSignInService::IsLoggedInToApple()) {
        AppleSignInService::Get().Init();
    }
    GetNode()->SetActive(false);
}

std::string BlimksAppleSignInButton::getLocalizedButtonText(AppleSignInButtonState state) const {
    switch (state) {
    case AppleSignInButtonState::Connected:
        return Localization::GetText(m_connectedKey);
    case AppleSignInButtonState::NotConnected:
        return Localization::GetText(m_notConnectedKey);
    case AppleSignInButtonState::Connecting:
        return Localization::GetText(m_connectingKey);
    case AppleSignInButtonState::NotSupported:
        return Localization::GetText(m_notSupportedKey);
    }
    // Reached only by a value outside the four states; the text is then empty.
    return {};
}

void BlimksAppleSignInButton::OnConnected() {
    // `Offer` makes its own checks. It shares `earnedFacebookIncent` with the social login, so a
    // player who links both accounts is paid once.
    ConnectReward::Offer();
}

} // namespace Vektal
