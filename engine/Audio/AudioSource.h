#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Node.h"

namespace Vektal {

/// Plays one clip at a time, until it ends or the source is stopped or disabled. A node may have many.
/// Whether it is playing goes by the unscaled clock, never by the device, so a run is the same with sound and without.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// From the beginning. Does nothing without a clip, or while the source is off.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

    [[nodiscard]] AudioClip Clip() const { return m_clip; }
    /// Another clip stops the one that is playing.
    void SetClip(AudioClip clip);
    [[nodiscard]] float Volume() const { return m_volume; }
    /// Clamped to between 0 and 1.
    void SetVolume(float volume);
    [[nodiscard]] bool IsMuted() const { return m_muted; }
    void SetMuted(bool muted);
    [[nodiscard]] bool IsLooping() const { return m_loop; }
    /// Counts from the next `Play`.
    void SetLoop(bool loop) { m_loop = loop; }
    void SetPlayOnEnable(bool play) { m_playOnEnable = play; }

private:
    [[nodiscard]] float AudibleVolume() const { return m_muted ? 0 : m_volume; }
    void SendVolume() const;

    AudioClip m_clip;
    float m_volume = 1;
    bool m_muted = false;
    bool m_loop = false;
    bool m_playOnEnable = false;
    /// Set from `Play` until `Stop`.
    std::optional<double> m_endsAt;
};

} // namespace Vektal
