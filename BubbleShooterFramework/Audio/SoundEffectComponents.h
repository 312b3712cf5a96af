#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/UI/Pointer/PointerHandlers.h"

// Components that play a sound when something happens on their node. A clip that is not set plays nothing, and
// neither does a component whose node lacks what it listens to.
namespace Vektal {

class IPopup;

/// A sound for the press and one for the release, which never comes without the first.
class ButtonSoundEffects : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerHoverHandler {
public:
    static void Describe(Fields<ButtonSoundEffects>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    /// The release sound is due as soon as the pointer leaves, even while it drags what holds the button.
    [[nodiscard]] bool FollowsDrag() const override { return m_playedPress && m_playReleaseOnExit; }

private:
    void PlayRelease();

    AudioClip m_downSfx;
    AudioClip m_upSfx;
    bool m_playReleaseOnExit = true;
    bool m_playedPress = false;
};

/// Only carries the two clips, for tools that equip buttons.
class AttachButtonSounds : public Component {
public:
    static void Describe(Fields<AttachButtonSounds>& fields);

    AudioClip downSfx;
    AudioClip upSfx;
};

class ToggleSoundEffects : public Component {
public:
    static void Describe(Fields<ToggleSoundEffects>& fields);

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioClip m_onSfx;
    AudioClip m_offSfx;
};

class PopupSoundEffects : public Component {
public:
    static void Describe(Fields<PopupSoundEffects>& fields);

    void OnEnable() override;
    void OnDisable() override;

    /// What it plays as the popup comes in, and as it goes; empty for none.
    [[nodiscard]] AudioClip OpeningSound() const { return m_introStartSfx ? m_introStartSfx : m_introEndSfx; }
    [[nodiscard]] AudioClip ClosingSound() const { return m_outroStartSfx ? m_outroStartSfx : m_outroEndSfx; }

protected:
    virtual void OnIntroStart(IPopup* popup);
    virtual void OnIntroEnd(IPopup* popup);
    virtual void OutroStart(IPopup* popup);
    virtual void OutroEnd(IPopup* popup);

private:
    AudioClip m_introStartSfx;
    AudioClip m_introEndSfx;
    AudioClip m_outroStartSfx;
    AudioClip m_outroEndSfx;
};

/// Each of its four sounds can be set to play only the first time.
class PopupSoundEffectsOnce : public PopupSoundEffects {
public:
    static void Describe(Fields<PopupSoundEffectsOnce>& fields);

protected:
    void OnIntroStart(IPopup* popup) override;
    void OnIntroEnd(IPopup* popup) override;
    void OutroStart(IPopup* popup) override;
    void OutroEnd(IPopup* popup) override;

private:
    enum Moment { IntroStarts, IntroEnds, OutroStarts, OutroEnds, MomentCount };

    /// Notes that the moment has come, and says whether its sound is to play.
    bool Take(Moment moment, bool once);

    bool m_introStartSfxOnce = false;
    bool m_introEndSfxOnce = false;
    bool m_outroStartSfxOnce = false;
    bool m_outroEndSfxOnce = false;
    std::array<bool, MomentCount> m_done{};
};

class OneShotAnimationSoundEffect : public Component {
public:
    static void Describe(Fields<OneShotAnimationSoundEffect>& fields);

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioClip m_sfx;
};

/// Plays its clip each time it is enabled.
class PlaySoundEffect : public Component {
public:
    static void Describe(Fields<PlaySoundEffect>& fields);

    void OnEnable() override;

private:
    AudioClip m_audioClip;
    float m_delay = 0;
};

/// Lets buttons and clip events send the signals of the category "Audio".
class AudioFeedbacks : public Component {
public:
    static void Describe(Fields<AudioFeedbacks>& fields);

    void SendSignalAudio(const std::string& signal);
};

} // namespace Vektal
