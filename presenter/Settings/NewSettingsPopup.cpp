/*
 * Connects the settings popup to the sound switches, the language menu and the support mail. The
 * toggles write through PausePopup, while the drawing reads PlayerDataManager, so the images
 * follow a click only as long as both stand for the same settings.
 */
#include "presenter/Settings/NewSettingsPopup.h"

#include "Blimks/BasePopups/PausePopup.h"
#include "Blimks/BasePopups/SupportMail.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "publisher/Accounts/AppleSignInService.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void NewSettingsPopup::Describe(Fields<NewSettingsPopup>& fields) {
    fields.Add("soundOnColor", &NewSettingsPopup::m_soundOnColor);
    fields.Add("soundOffColor", &NewSettingsPopup::m_soundOffColor);
    fields.Add("yourIDText", &NewSettingsPopup::m_yourIDText);
    fields.Add("appVersionText", &NewSettingsPopup::m_appVersionText);
    fields.Add("sfxButtonImage", &NewSettingsPopup::m_sfxButtonImage);
    fields.Add("musicButtonImage", &NewSettingsPopup::m_musicButtonImage);
    fields.Add("sfxOffMark", &NewSettingsPopup::m_sfxOffMark);
    fields.Add("musicOffMark", &NewSettingsPopup::m_musicOffMark);
    fields.Add("deleteAccountButton", &NewSettingsPopup::m_deleteAccountButton);
    fields.Method("ToggleSfx", &NewSettingsPopup::ToggleSfx);
    fields.Method("ToggleMusic", &NewSettingsPopup::ToggleMusic);
    // The registered name differs from the method: it leads to OnLanguageClicked, which hides this
    // popup first, and not to the static OpenLanguageMenu.
    fields.Method("OpenLanguageMenu", &NewSettingsPopup::OnLanguageClicked);
    fields.Method("HelpButton", &NewSettingsPopup::HelpButton);
}

void NewSettingsPopup::Awake() {
    m_yourIDText->SetText(PlayerDataManager::Instance()->PlayerId);
    m_appVersionText->SetText(Application::Version());
    UpdateButtonImages();
}

void NewSettingsPopup::OnEnable() {
    if (m_deleteAccountButton) {
        // Asked again at each enabling, since the player may have signed in or out in between; the
        // texts in Awake are written just once.
        m_deleteAccountButton->SetActive(AppleSignInService::IsLoggedInToApple());
    }
}

// Each image and its mark follow the same flag: with effects off, the image takes m_soundOffColor
// and the mark is active.
void NewSettingsPopup::UpdateButtonImages() {
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    m_sfxButtonImage->SetColor(player.IsSfxOn() ? m_soundOnColor : m_soundOffColor);
    m_sfxOffMark->SetActive(!player.IsSfxOn());
    m_musicButtonImage->SetColor(player.IsMusicOn() ? m_soundOnColor : m_soundOffColor);
    m_musicOffMark->SetActive(!player.IsMusicOn());
}

void NewSettingsPopup::ToggleSfx() {
    Framework::PausePopup::SetSfxOn(!Framework::PausePopup::IsSfxOn());
    // Must follow the switch, because it reads the new setting back.
    UpdateButtonImages();
}

void NewSettingsPopup::ToggleMusic() {
    Framework::PausePopup::SetMusicOn(!Framework::PausePopup::IsMusicOn());
    UpdateButtonImages();
}

void NewSettingsPopup::OnLanguageClicked() {
    GetComponent<NamedPopup>()->Hide();
    OpenLanguageMenu();
}

// Static, so the menu can also be opened without this component. The settings popup is shown when
// the menu hides, even if it was not open before.
void NewSettingsPopup::OpenLanguageMenu() {
    NamedPopup* menu = NamedPopup::Get("New_LanguagePopup");
    menu->HideEvent.Add(menu, [] { NamedPopup::Get("New_SettingsPopup")->Show(); });
    menu->Show();
}

void NewSettingsPopup::HelpButton() {
    // The id in the mail is the one that Awake puts on the popup.
    SupportMail::Open(SupportMail::StandardDetails({{"Player ID", PlayerDataManager::Instance()->PlayerId}}));
}

} // namespace Vektal
