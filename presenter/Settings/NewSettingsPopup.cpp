#include "presenter/Settings/NewSettingsPopup.h"

#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Storage/Settings.h"
#include "engine/System/Application.h"
#include "engine/System/Device.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/Util/Strings.h"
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
    fields.Method("ToggleSfx", &NewSettingsPopup::ToggleSfx);
    fields.Method("ToggleMusic", &NewSettingsPopup::ToggleMusic);
    fields.Method("OpenLanguageMenu", &NewSettingsPopup::OnLanguageClicked);
    fields.Method("HelpButton", &NewSettingsPopup::HelpButton);
}

void NewSettingsPopup::Awake() {
    m_yourIDText->SetText(PlayerDataManager::Instance()->PlayerId);
    m_appVersionText->SetText(Application::Version());
    UpdateButtonImages();
}

void NewSettingsPopup::UpdateButtonImages() {
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    m_sfxButtonImage->SetColor(player.IsSfxOn() ? m_soundOnColor : m_soundOffColor);
    m_sfxOffMark->SetActive(!player.IsSfxOn());
    m_musicButtonImage->SetColor(player.IsMusicOn() ? m_soundOnColor : m_soundOffColor);
    m_musicOffMark->SetActive(!player.IsMusicOn());
}

void NewSettingsPopup::ToggleSfx() {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    player.SetSfxOn(!player.IsSfxOn());
    player.SavePlayerData();
    UpdateButtonImages();
}

void NewSettingsPopup::ToggleMusic() {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    player.SetMusicOn(!player.IsMusicOn());
    player.SavePlayerData();
    UpdateButtonImages();
}

void NewSettingsPopup::OnLanguageClicked() {
    GetComponent<NamedPopup>()->Hide();
    OpenLanguageMenu();
}

void NewSettingsPopup::OpenLanguageMenu() {
    NamedPopup* menu = NamedPopup::Get("New_LanguagePopup");
    menu->HideEvent.Add(menu, [] { NamedPopup::Get("New_SettingsPopup")->Show(); });
    menu->Show();
}

void NewSettingsPopup::HelpButton() {
    if (!Application::IsOnline()) {
        NetworkServiceErrorHandler::CallGenericNoInternetEvent();
        return;
    }
    constexpr std::string_view warning = "PLEASE DO NOT DELETE THIS INFORMATION!";
    const std::string body =
        fmt::format("Add any additional details of the issue here\n\n\n{0}\nDevice ID: {1}\nPlayer ID: {2}\n"
                    "Device Version: {3}\nOS: {4}\nApp Version: {5}\n{0}",
                    warning, Device::UniqueIdentifier(), PlayerDataManager::Instance()->PlayerId, Device::Model(),
                    Device::OperatingSystem(), Application::Version());
    Application::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Settings::GetString("support.email"),
                                     Strings::EscapeUrl(Settings::GetString("support.subject")),
                                     Strings::EscapeUrl(body)));
}

} // namespace Vektal
