/*
 * Starts the two sound switches from the audio manager's volumes and passes later changes on to
 * the virtual handlers. It never sets a volume itself.
 */
#include "Blimks/BasePopups/SettingsPopup.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Data/Fields.h"

namespace Vektal::Framework {
namespace {

// Only full volume counts as on: 1.0 gives true and 0.5 gives false. The tolerance absorbs float
// rounding.
bool IsFull(float volume) {
    constexpr float Tolerance = 1e-6f;
    return std::abs(volume - 1) < Tolerance;
}

} // namespace

void SettingsPopup::Describe(Fields<SettingsPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("sfxToggle", &SettingsPopup::m_sfxToggle);
    fields.Add("bgmToggle", &SettingsPopup::m_bgmToggle);
    fields.Method("DispatchAboutButtonClicked", &SettingsPopup::DispatchAboutButtonClicked);
}

void SettingsPopup::OnEnable() {
    ClosePopup::OnEnable();
    m_sfxToggle->SetIsOn(IsFull(AudioManager::Instance()->SfxVolume()));
    m_bgmToggle->SetIsOn(IsFull(AudioManager::Instance()->BgmVolume()));
    // Listening starts after the switches have their first values, so that setting them is not
    // reported as a change by the player.
    m_sfxToggle->ValueChangedEvent.Add(this, &SettingsPopup::OnSfxToggleChanged);
    m_bgmToggle->ValueChangedEvent.Add(this, &SettingsPopup::OnBgmToggleChanged);
}

void SettingsPopup::OnDisable() {
    for (Toggle* toggle : {m_sfxToggle, m_bgmToggle}) {
        if (toggle != nullptr) {
            toggle->ValueChangedEvent.RemoveAll(this);
        }
    }
    ClosePopup::OnDisable();
}

} // namespace Vektal::Framework
