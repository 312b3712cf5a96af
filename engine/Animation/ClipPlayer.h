#pragma once

#include "engine/Animation/ClipRunner.h"

namespace Vektal {

/// Plays a single clip, by default whenever it is enabled: `ClipPlayer: { clip: Animations/Bob, strength: 12 }`.
class ClipPlayer : public Component {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Animate() override;

    /// From the start, unless it is playing already.
    void Play();
    /// From the start, in any case.
    void Replay();
    /// Back to the start; it goes on playing if it was.
    void Rewind();
    void Stop() { m_playing = false; }
    /// Plays what is left at once: the last pose shows, the cues on the way fire, and so does `FinishedEvent`. A loop
    /// just stops where it is.
    void Finish();
    [[nodiscard]] bool IsPlaying() const { return m_playing; }

    [[nodiscard]] const AnimationClip* Clip() const { return m_clip; }
    void SetClip(const AnimationClip* clip);

    /// When a clip that does not loop has played to its end.
    Event<> FinishedEvent;

private:
    Ref<const AnimationClip> m_clip;
    bool m_playOnEnable = true;
    bool m_randomStart = false;
    bool m_unscaledTime = false;
    float m_delay = 0;
    float m_speed = 1;
    float m_strength = 1;

    ClipRunner m_runner;
    bool m_playing = false;
};

} // namespace Vektal
