/*
 * Ties the pause popup's quit button and sound switches to the player data. OnEnable copies the
 * stored flags into the toggles; when a toggle calls ToggleSfx or ToggleMusic, its current state
 * is written back and saved. The flags live in PlayerDataManager and not in the popup, so a newly
 * enabled popup shows what was last set elsewhere.
 */
#include "Blimks/BasePopups/PausePopup.h"

#include "Blimks/BasePopups/LevelInfoPopup.h"
#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Toggle.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal::Framework {

void PausePopup::Describe(Fields<PausePopup>& fields) {
    fields.Add("quitButton", &PausePopup::m_quitButton);
    fields.Add("levelText", &PausePopup::m_levelText);
    fields.Add("sfxToggle", &PausePopup::m_sfxToggle);
    fields.Add("musicToggle", &PausePopup::m_musicToggle);
    // These two are exposed by name, so that data can bind a toggle to them; a changed string no
    // longer matches such data.
    fields.Method("ToggleSfx", &PausePopup::ToggleSfx);
    fields.Method("ToggleMusic", &PausePopup::ToggleMusic);
}

void PausePopup::OnEnable() {
    m_quitButton->ClickEvent.Add(this, &PausePopup::OnQuitButtonClicked);
    // Set without notifying, since a notification could lead back to ToggleSfx and save the value
    // that was just read.
    m_sfxToggle->SetIsOnWithoutNotify(IsSfxOn());
    m_musicToggle->SetIsOnWithoutNotify(IsMusicOn());
}

void PausePopup::OnDisable() {
    if (m_quitButton) {
        m_quitButton->ClickEvent.RemoveAll(this);
    }
}

void PausePopup::SetLevelIndex(int levelIndex) {
    using Level = BaseGameInitializer;
    m_levelIndex = levelIndex;
    // Neither flag is looked up by the index, so the configuration of the level being played has
    // to be in place before this call. With both flags false, index 4 gives "Level 5"; with either
    // one true the pause title is shown, and the index is still stored.
    const bool hasNoNumber = Level::GetLevelConfiguration<bool>(Level::isMiniMapLevel) ||
                             Level::GetLevelConfiguration<bool>(Level::isInfinityMode);
    m_levelText->SetText(hasNoNumber ? Localization::GetText("Pause_Title") : LevelTitle(levelIndex));
}

bool PausePopup::IsSfxOn() {
    return PlayerDataManager::Instance()->IsSfxOn();
}

void PausePopup::SetSfxOn(bool on) {
    PlayerDataManager::Instance()->SetSfxOn(on);
    PlayerDataManager::Instance()->SavePlayerData();
}

bool PausePopup::IsMusicOn() {
    return PlayerDataManager::Instance()->IsMusicOn();
}

void PausePopup::SetMusicOn(bool on) {
    PlayerDataManager::Instance()->SetMusicOn(on);
    PlayerDataManager::Instance()->SavePlayerData();
}

void PausePopup::ToggleSfx() {
    SetSfxOn(m_sfxToggle->IsOn());
}

void PausePopup::ToggleMusic() {
    SetMusicOn(m_musicToggle->IsOn());
}

} // namespace Vektal::Framework
