#pragma once

#include "engine/Core/Node.h"
#include "engine/Core/Task.h"

#include <memory>

namespace Vektal {

class Animator;
class BlimksAppleSignInButton;
class FacebookLoginFlowController;
class Button;
class Image;
class Text;
class ThemeDatabase;

/// The village's title, in the scene "BlimksTitle". It syncs the collection record, asks for the age and in the EU
/// for consent, waits a limited time for the services, and then offers Play.
class TitleScreenController : public Component {
public:
    static void Describe(Fields<TitleScreenController>& fields);

    void Start() override;

    void GoToGameplay();
    void HandleAgeReceived(int age);
    void ShowEULegalPopup();

    void OpenSocialPopup();
    void CloseSocialPopup();
    void StartFacebookLoginFlow();
    void OnLoginFlowEnd(bool isSuccessful);
    /// A message is an error.
    void OnAppleFinishEvent(bool success, const std::string& message);

    /// Waits for as long as it takes.
    Task<> WaitForDownload(std::string file);

private:
    void ShowTheme();
    Routine StartUp();
    Routine EndLoginFlowOnceFree(bool isSuccessful);
    Routine AskForAge();
    Routine AskForConsent();
    Routine WaitForServices();
    void SetLoadingText(std::string_view id, std::string_view fallback);
    /// Adds this frame's time, and shows the loading text once the wait has become noticeable.
    void CountWaitingTime(float& elapsed, float seconds);
    void HideSignInAndPlay();
    Routine RequestStoreLayoutMessages();
    Routine RequestSaleMessages();

    std::string m_collectionSceneName = "Collection";
    Ref<Button> m_playButton;
    Ref<Button> m_facebookButton;
    Ref<Button> m_facebookButtonSocial;
    Ref<Button> m_socialButton;
    Ref<BlimksAppleSignInButton> m_appleSignInButton;
    Ref<Node> m_socialPopup;
    Ref<Animator> m_socialPopupAnimator;
    Ref<Node> m_loadingIndicator;
    Ref<Text> m_loadingText;
    Ref<Node> m_buttonsContent;
    Ref<Image> m_background;
    Ref<ThemeDatabase> m_themeDatabase;
    bool m_ageGateShowed = false;
    std::shared_ptr<FacebookLoginFlowController> m_loginFlow;
};

} // namespace Vektal
