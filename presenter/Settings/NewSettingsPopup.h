#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Image;
class Text;

/// The content of the map hub's settings: sound, music, language, the mail to support and the legal links, among them
/// the request to delete the account, offered only while the player is signed in with the device's account.
class NewSettingsPopup : public Component {
public:
    static void Describe(Fields<NewSettingsPopup>& fields);

    static void OpenLanguageMenu();

    void Awake() override;
    void OnEnable() override;

    void ToggleSfx();
    void ToggleMusic();
    void HelpButton();

private:
    void OnLanguageClicked();
    void UpdateButtonImages();

    Color m_soundOnColor;
    Color m_soundOffColor{0.5f, 0.5f, 0.5f};
    Ref<Text> m_yourIDText;
    Ref<Text> m_appVersionText;
    Ref<Image> m_sfxButtonImage;
    Ref<Image> m_musicButtonImage;
    /// Shown while the switch is off, so that colour is not the only sign.
    Ref<Node> m_sfxOffMark;
    Ref<Node> m_musicOffMark;
    Ref<Node> m_deleteAccountButton;
};

} // namespace Vektal
