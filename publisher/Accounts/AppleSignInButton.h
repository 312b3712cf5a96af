#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "platform/Accounts/IPlatformAccount.h"

namespace Vektal {

class Button;
class Text;

enum class AppleSignInButtonState { NotConnected = 0, Connecting = 1, Connected = 2, NotSupported = 3 };

/// A button that signs the player in with the device's account, and hands the account to the save service, which
/// finds and syncs the cloud copy of the collection record by it. A login started here ends once with `FinishEvent`.
class AppleSignInButton : public Component {
public:
    static void Describe(Fields<AppleSignInButton>& fields);

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckButtonState();
    void showButtonState(AppleSignInButtonState state, bool needToSetElement);
    void setButtonState(bool isActive, bool enabled, const std::string& text, bool needToSetElement);
    [[nodiscard]] bool IsButtonActive() const;
    [[nodiscard]] AppleSignInButtonState State() const { return m_state; }
    [[nodiscard]] bool IsLoggingFlow() const { return m_isLoggingFlow; }

    void Clicked();
    void LogIn();
    void EndFlow(bool success, const std::string& message);
    void OnSyncPlayerDataResult(bool success, const std::string& message) { EndFlow(success, message); }

    void HandleAppleSignInCredentialAuthorized(const std::string& userId);
    void HandleAppleSignInCredentialNotFound();
    void HandleAppleSignInCredentialError(const PlatformAccountError& error);
    void HandleAppleSignInCredentialRevoked(const std::string& userId);

    void DisableAppleButton() {}
    void LogOut() {}

    Event<bool, std::string> FinishEvent;

protected:
    [[nodiscard]] virtual std::string getLocalizedButtonText(AppleSignInButtonState state) const = 0;
    /// After an authorized credential has been handed to the save service.
    virtual void OnConnected() {}

private:
    static Routine SyncAndEnd(Ref<AppleSignInButton> button);
    void ShowSignedOut();

    Ref<Button> m_button;
    Ref<Text> m_buttonText;
    bool m_active = false;
    bool m_isLoggingFlow = false;
    AppleSignInButtonState m_state = AppleSignInButtonState::NotConnected;
};

} // namespace Vektal
