/*
 * Connects events on a node, such as pointer presses, toggles, popups and one-shot animations, to
 * clips that the audio manager plays. The components that listen to another component subscribe in
 * OnEnable and unsubscribe in OnDisable, with themselves as the key. Nearly all sounds pass
 * through the one local helper; only the signal sender goes another way and names a signal instead
 * of a clip.
 */
#include "BubbleShooterFramework/Audio/SoundEffectComponents.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Popups/IPopup.h"
#include "BubbleShooterFramework/Util/IOneShotAnimation.h"
#include "engine/Data/Fields.h"
#include "engine/UI/Signals.h"
#include "engine/UI/Widgets/Toggle.h"

namespace Vektal {

namespace {

// Drops the result, so a component can't tell whether its sound was really started.
void Play(AudioClip clip) {
    AudioManager::Instance()->PlaySoundEffect(clip);
}

} // namespace

void ButtonSoundEffects::Describe(Fields<ButtonSoundEffects>& fields) {
    fields.Add("m_downSfx", &ButtonSoundEffects::m_downSfx);
    fields.Add("m_upSfx", &ButtonSoundEffects::m_upSfx);
    fields.Add("m_playReleaseOnExit", &ButtonSoundEffects::m_playReleaseOnExit);
}

void ButtonSoundEffects::OnPointerDown(const PointerEvent& /*event*/) {
    if (m_downSfx) {
        Play(m_downSfx);
        // Set only when there is a press clip. Without one the release stays silent too, even if
        // it has a clip of its own.
        m_playedPress = true;
    }
}

void ButtonSoundEffects::OnPointerUp(const PointerEvent& event) {
    if (!event.dragged) {
        PlayRelease();
    }
}

void ButtonSoundEffects::OnPointerExit(const PointerEvent& /*event*/) {
    if (m_playReleaseOnExit) {
        PlayRelease();
    }
}

void ButtonSoundEffects::PlayRelease() {
    // Reading and clearing the flag in one step gives at most one release sound for each press: if
    // the pointer leaves and is then let go, only the leaving plays it.
    if (std::exchange(m_playedPress, false)) {
        Play(m_upSfx);
    }
}

void AttachButtonSounds::Describe(Fields<AttachButtonSounds>& fields) {
    fields.Add("downSfx", &AttachButtonSounds::downSfx);
    fields.Add("upSfx", &AttachButtonSounds::upSfx);
}

void ToggleSoundEffects::Describe(Fields<ToggleSoundEffects>& fields) {
    fields.Add("onSfx", &ToggleSoundEffects::m_onSfx);
    fields.Add("offSfx", &ToggleSoundEffects::m_offSfx);
}

void ToggleSoundEffects::OnEnable() {
    if (auto* toggle = GetComponent<Toggle>()) {
        // The listener holds a plain pointer to this component, so OnDisable has to take it off
        // again by the same key. The clip is chosen by the new value of the toggle.
        toggle->ValueChangedEvent.Add(this, [this](bool on) { Play(on ? m_onSfx : m_offSfx); });
    }
}

void ToggleSoundEffects::OnDisable() {
    if (auto* toggle = GetComponent<Toggle>()) {
        toggle->ValueChangedEvent.RemoveAll(this);
    }
}

void PopupSoundEffects::Describe(Fields<PopupSoundEffects>& fields) {
    fields.Add("introStartSfx", &PopupSoundEffects::m_introStartSfx);
    fields.Add("introEndSfx", &PopupSoundEffects::m_introEndSfx);
    fields.Add("outroStartSfx", &PopupSoundEffects::m_outroStartSfx);
    fields.Add("outroEndSfx", &PopupSoundEffects::m_outroEndSfx);
}

void PopupSoundEffects::OnEnable() {
    if (auto* popup = GetComponent<IPopup>()) {
        // These handlers are virtual, so a subclass that overrides them is called through the same
        // subscription and needs none of its own.
        popup->IntroStartEvent.Add(this, &PopupSoundEffects::OnIntroStart);
        popup->IntroEndEvent.Add(this, &PopupSoundEffects::OnIntroEnd);
        popup->OutroStartEvent.Add(this, &PopupSoundEffects::OutroStart);
        popup->OutroEndEvent.Add(this, &PopupSoundEffects::OutroEnd);
    }
}

void PopupSoundEffects::OnDisable() {
    if (auto* popup = GetComponent<IPopup>()) {
        popup->RemoveListener(this);
    }
}

void PopupSoundEffects::OnIntroStart(IPopup* /*popup*/) {
    Play(m_introStartSfx);
}

void PopupSoundEffects::OnIntroEnd(IPopup* /*popup*/) {
    Play(m_introEndSfx);
}

void PopupSoundEffects::OutroStart(IPopup* /*popup*/) {
    Play(m_outroStartSfx);
}

void PopupSoundEffects::OutroEnd(IPopup* /*popup*/) {
    Play(m_outroEndSfx);
}

void PopupSoundEffectsOnce::Describe(Fields<PopupSoundEffectsOnce>& fields) {
    // Brings in the four clips of the base class, which the switches below refer to.
    fields.Base<PopupSoundEffects>();
    fields.Add("introStartSfxOnce", &PopupSoundEffectsOnce::m_introStartSfxOnce);
    fields.Add("introEndSfxOnce", &PopupSoundEffectsOnce::m_introEndSfxOnce);
    fields.Add("outroStartSfxOnce", &PopupSoundEffectsOnce::m_outroStartSfxOnce);
    fields.Add("outroEndSfxOnce", &PopupSoundEffectsOnce::m_outroEndSfxOnce);
}

bool PopupSoundEffectsOnce::Take(Moment moment, bool once) {
    // The exchange comes first so that the moment is noted even when `once` is off. With `once`
    // on, the first call gives true and later ones false; with it off, each call gives true.
    // Nothing here resets the notes, so disabling and enabling the component does not bring a
    // sound back.
    return !std::exchange(m_done.at(moment), true) || !once;
}

void PopupSoundEffectsOnce::OnIntroStart(IPopup* popup) {
    if (Take(IntroStarts, m_introStartSfxOnce)) {
        PopupSoundEffects::OnIntroStart(popup);
    }
}

void PopupSoundEffectsOnce::OnIntroEnd(IPopup* popup) {
    if (Take(IntroEnds, m_introEndSfxOnce)) {
        PopupSoundEffects::OnIntroEnd(popup);
    }
}

void PopupSoundEffectsOnce::OutroStart(IPopup* popup) {
    if (Take(OutroStarts, m_outroStartSfxOnce)) {
        PopupSoundEffects::OutroStart(popup);
    }
}

void PopupSoundEffectsOnce::OutroEnd(IPopup* popup) {
    if (Take(OutroEnds, m_outroEndSfxOnce)) {
        PopupSoundEffects::OutroEnd(popup);
    }
}

void OneShotAnimationSoundEffect::Describe(Fields<OneShotAnimationSoundEffect>& fields) {
    fields.Add("sfx", &OneShotAnimationSoundEffect::m_sfx);
}

void OneShotAnimationSoundEffect::OnEnable() {
    if (auto* animation = GetComponent<IOneShotAnimation>()) {
        animation->StartEvent.Add(this, [this](IOneShotAnimation* /*animation*/) { Play(m_sfx); });
    }
}

void OneShotAnimationSoundEffect::OnDisable() {
    if (auto* animation = GetComponent<IOneShotAnimation>()) {
        animation->StartEvent.RemoveAll(this);
    }
}

void PlaySoundEffect::Describe(Fields<PlaySoundEffect>& fields) {
    fields.Add("audioClip", &PlaySoundEffect::m_audioClip);
    fields.Add("delay", &PlaySoundEffect::m_delay);
}

void PlaySoundEffect::OnEnable() {
    // A delay of zero or less plays the clip right here instead of through a timer.
    if (m_delay > 0) {
        CallAfter(m_delay, [this] { Play(m_audioClip); });
    } else {
        Play(m_audioClip);
    }
}

void AudioFeedbacks::Describe(Fields<AudioFeedbacks>& fields) {
    fields.Method("SendSignalAudio", &AudioFeedbacks::SendSignalAudio);
}

// NOLINTNEXTLINE(*-convert-member-functions-to-static): data can only call methods
void AudioFeedbacks::SendSignalAudio(const std::string& signal) {
    Signals::Send("Audio", signal);
}

} // namespace Vektal
