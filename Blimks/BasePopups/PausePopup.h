#pragma once

#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Core/Node.h"

namespace Vektal {
class Button;
class Text;
class Toggle;
} // namespace Vektal

namespace Vektal::Framework {

/// The content of a pause popup: the level's number, the two sound switches and a way out. Data names it
/// "FrameworkPausePopup".
class PausePopup : public Component, public IPopupSample {
public:
    static void Describe(Fields<PausePopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void FillWithSampleData() override { SetLevelIndex(0); }

    [[nodiscard]] int LevelIndex() const { return m_levelIndex; }
    /// An endless or minimap level has no number, and is just "Paused".
    void SetLevelIndex(int levelIndex);

    // The core player store's flags, which every sound switch of the game sets. Setting one saves.
    [[nodiscard]] static bool IsSfxOn();
    static void SetSfxOn(bool on);
    [[nodiscard]] static bool IsMusicOn();
    static void SetMusicOn(bool on);

    // For the toggles to call.
    void ToggleSfx();
    void ToggleMusic();

    Event<> QuitEvent;

protected:
    virtual void OnQuitButtonClicked() { QuitEvent.Invoke(); }

private:
    Ref<Button> m_quitButton;
    Ref<Text> m_levelText;
    Ref<Toggle> m_sfxToggle;
    Ref<Toggle> m_musicToggle;
    int m_levelIndex = 0;
};

} // namespace Vektal::Framework
