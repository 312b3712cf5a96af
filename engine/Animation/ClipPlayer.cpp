/*
 * Plays one clip on its node through a ClipRunner, a step per Animate, and raises FinishedEvent at
 * the end. Replay sets the playing flag and begins the clip, and stopping only clears that flag,
 * so the last pose stays.
 */
#include "engine/Animation/ClipPlayer.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Random.h"

namespace Vektal {

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Add("clip", &ClipPlayer::m_clip);
    fields.Add("playOnEnable", &ClipPlayer::m_playOnEnable);
    fields.Add("randomStart", &ClipPlayer::m_randomStart);
    fields.Add("unscaledTime", &ClipPlayer::m_unscaledTime);
    fields.Add("delay", &ClipPlayer::m_delay);
    fields.Add("speed", &ClipPlayer::m_speed);
    fields.Add("strength", &ClipPlayer::m_strength);
    fields.Add("onFinished", &ClipPlayer::FinishedEvent);
    fields.Method("Play", &ClipPlayer::Play);
    fields.Method("Replay", &ClipPlayer::Replay);
    fields.Method("Stop", &ClipPlayer::Stop);
    fields.Method("Finish", &ClipPlayer::Finish);
}

void ClipPlayer::OnEnable() {
    if (m_playOnEnable) {
        Replay();
    }
}

void ClipPlayer::Animate() {
    if (!m_playing) {
        return;
    }
    m_runner.Advance((m_unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * m_speed);
    // A cue fired by the step may have stopped the player, and then the event must not follow.
    if (m_playing && m_runner.IsAtRest()) {
        // Cleared before the event, so that a listener can call Play to start again.
        m_playing = false;
        FinishedEvent.Invoke();
    }
}

void ClipPlayer::Play() {
    if (!m_playing) {
        Replay();
    }
}

void ClipPlayer::Replay() {
    m_playing = m_clip != nullptr;
    Rewind();
}

void ClipPlayer::Rewind() {
    if (m_clip) {
        // The delay is time before 0: 0.5 seconds at speed 2 start at -1 and reach 0 after 0.5
        // seconds. A random start ignores it.
        const float start = m_randomStart ? Random::Cosmetic().Range(0.0f, m_clip->Length()) : -m_delay * m_speed;
        m_runner.Begin(*GetNode(), *m_clip, {.startTime = start, .strength = m_strength});
        m_runner.ShowPose();
    }
}

void ClipPlayer::Finish() {
    if (!std::exchange(m_playing, false)) {
        return;
    }
    if (!m_clip->Loops()) {
        // Its whole length, and any delay still to come, is past the end whatever the rounding of the time so far.
        m_runner.Advance(static_cast<float>(m_clip->Length() - std::min(m_runner.Time(), 0.0)));
        FinishedEvent.Invoke();
    }
}

void ClipPlayer::SetClip(const AnimationClip* clip) {
    m_clip = clip;
    if (m_playing) {
        // With a null clip this stops the player.
        Replay();
    }
}

} // namespace Vektal
