/*
 * Keeps the playing state of one source as an end time on the unscaled clock, and passes starts,
 * stops and volumes on to the device if there is one. `m_endsAt` guards those calls: while it is
 * empty, neither a stop nor a volume is sent.
 */
#include "engine/Audio/AudioSource.h"

#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/PlayedSounds.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::m_clip);
    fields.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    fields.Add("loop", &AudioSource::m_loop);
    fields.Add("playOnEnable", &AudioSource::m_playOnEnable);
    fields.Method("Play", &AudioSource::Play);
    fields.Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (m_playOnEnable) {
        Play();
    }
}

void AudioSource::Play() {
    Stop();
    if (!m_clip || !IsActiveAndEnabled()) {
        return;
    }
    // A clip of 2.5 seconds started at 100 ends at 102.5; a loop never ends by the clock.
    m_endsAt = m_loop ? std::numeric_limits<double>::infinity() : Time::RealSinceStartup() + m_clip.Length();
    PlayedSounds::Note(m_clip);
    if (AudioDevice* device = AudioDevice::Current()) {
        device->Play(InstanceId(), m_clip, AudibleVolume(), m_loop);
    }
}

void AudioSource::Stop() {
    // The time stays set after the clip has run out, so a stop then still reaches the device and
    // releases the voice.
    if (!std::exchange(m_endsAt, std::nullopt)) {
        return;
    }
    if (AudioDevice* device = AudioDevice::Current()) {
        device->Stop(InstanceId());
    }
}

bool AudioSource::IsPlaying() const {
    return m_endsAt && Time::RealSinceStartup() < *m_endsAt;
}

void AudioSource::SetClip(AudioClip clip) {
    // Setting the same clip again lets it play on.
    if (clip != m_clip) {
        Stop();
        m_clip = clip;
    }
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    SendVolume();
}

void AudioSource::SetMuted(bool muted) {
    m_muted = muted;
    SendVolume();
}

void AudioSource::SendVolume() const {
    // A change made while stopped is only stored; the next `Play` sends it.
    if (AudioDevice* device = m_endsAt ? AudioDevice::Current() : nullptr) {
        device->SetVolume(InstanceId(), AudibleVolume());
    }
}

} // namespace Vektal
