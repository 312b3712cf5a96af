#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Routine.h"

#include <functional>
#include <memory>

namespace Vektal {

class BlimksAppleSignInButton;
class Button;
class FacebookLoginFlowController;
class IPopup;
class Text;

/// A popup's connect button: the popup takes no touch while the social sign-in runs in `flow`. After a successful
/// sign-in `onSuccess` runs; unless it answers false, the popup (if it is still there) closes and the scene loads
/// again. Nothing of it runs once `owner` is gone. A press while a sign-in runs does nothing.
void SignInFromPopup(const Component& owner, std::shared_ptr<FacebookLoginFlowController>& flow, IPopup* popup,
                     std::function<bool()> onSuccess = {});

/// The village's connect badge: offers the social sign-in and its coins while the player has linked no account, and
/// reloads the village after a sign-in. It stays hidden for players who cannot or need not connect.
class FacebookBadge : public Component {
public:
    static void Describe(Fields<FacebookBadge>& fields);

    void Start() override;
    void OnDestroy() override;

    void Setup();
    void OnLoginClicked();
    virtual void HandleFacebookAndPlayerSyncComplete(bool syncSuccess);
    void HandleLoginReward();
    void ReloadCollectionScene();

    /// Whether a badge may show now; the sale button is waited for apart.
    [[nodiscard]] static bool MayShow(int loginReward);

    /// A successful sign-in asked for the village to load again.
    static inline PerRun<bool> doRewardOnSceneLoad{false};

private:
    Routine SetupRoutine();
    void OnFacebookLoginFlowEnd(FacebookLoginFlowController* flow);
    void OnSceneLoaded(const std::string& sceneName);

    Ref<Button> m_button;
    Ref<Text> m_rewardText;
    int loginReward = 0;
    std::shared_ptr<FacebookLoginFlowController> m_facebookLoginFlowController;
    bool m_isDestroyed = false;
    bool m_loadedNewScene = false;
    bool waitingForSaveServiceResponse = false;
};

/// The settings' save-progress panel: the social sign-in and the device-account button.
class SaveProgressPopup : public Component {
public:
    static void Describe(Fields<SaveProgressPopup>& fields);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnFacebookButtonClicked();
    void StartFacebookLoginFlow();
    void OnFacebookLoginFlowEnd(FacebookLoginFlowController* flow);
    /// Plays the panel out, as its close button asks.
    void Close();

    /// Declared for listeners; nothing raises it.
    Event<> FacebookClickEvent;

private:
    Routine ShowAppleButton();

    Ref<Button> facebookButton;
    Ref<BlimksAppleSignInButton> appleButton;
    std::shared_ptr<FacebookLoginFlowController> facebookLoginFlowController;
};

/// Shows the social button or the generic one.
class CheckSocialButton : public Component {
public:
    static void Describe(Fields<CheckSocialButton>& fields);
    void Start() override;

private:
    Ref<Node> facebookButton;
    Ref<Node> socialButton;
    bool simulateIOS = false;
};

/// The sound of a completed social sign-in.
class PlaySfxOnFacebookLogin : public Component {
public:
    static constexpr const char* SfxResourcesPath = "Social/Blimks_SFX_FacebookButton_Up";
    static void Describe(Fields<PlaySfxOnFacebookLogin>& fields);
    static void PlayLoginSfx();
};

} // namespace Vektal
