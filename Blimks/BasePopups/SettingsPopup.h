#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "engine/UI/Widgets/Toggle.h"

namespace Vektal::Framework {

/// The base of the village's settings. Its switches start from the audio manager's volumes and only report: the
/// opener acts on them. Data names it "FrameworkSettingsPopup".
class SettingsPopup : public ClosePopup {
public:
    static void Describe(Fields<SettingsPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;

    // A change is reported as the player's would be.
    void SetSfxToggleValue(bool on) { m_sfxToggle->SetIsOn(on); }
    void SetBgmToggleValue(bool on) { m_bgmToggle->SetIsOn(on); }
    void DispatchAboutButtonClicked() { AboutButtonClicked.Invoke(); }

    Event<bool> SfxToggleEvent;
    Event<bool> BgmToggleEvent;
    Event<> AboutButtonClicked;

protected:
    virtual void OnSfxToggleChanged(bool isOn) { SfxToggleEvent.Invoke(isOn); }
    virtual void OnBgmToggleChanged(bool isOn) { BgmToggleEvent.Invoke(isOn); }

    Ref<Toggle> m_sfxToggle;
    Ref<Toggle> m_bgmToggle;
};

} // namespace Vektal::Framework
