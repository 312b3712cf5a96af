/*
 * Carries out the built-in effects when a player calls their `CustomPlayFeedback`: one invokes
 * listed calls, one passes its sound on as a request, and one starts tweens on a node. Only the
 * tweens use the intensity, and only they are kept, so that a stop or a new play can end them.
 */
#include "engine/Animation/Feedbacks.h"

#include "engine/Audio/SoundRequests.h"
#include "engine/Data/Fields.h"
#include "engine/Tween/Tweens.h"

namespace Vektal {

void CallFeedback::Describe(Fields<CallFeedback>& fields) {
    fields.Base<Feedback>();
    fields.Add("calls", &CallFeedback::m_calls);
}

void CallFeedback::CustomPlayFeedback(Vec2 /*position*/, float /*intensity*/) {
    m_calls.Invoke();
}

void SoundFeedback::Describe(Fields<SoundFeedback>& fields) {
    fields.Base<Feedback>();
    fields.Add("sound", &SoundFeedback::m_sound);
}

void SoundFeedback::CustomPlayFeedback(Vec2 /*position*/, float /*intensity*/) {
    SoundRequests::Play(m_sound);
}

void WobbleFeedback::Describe(Fields<WobbleFeedback>& fields) {
    fields.Base<Feedback>();
    fields.Add("target", &WobbleFeedback::m_target);
    fields.Add("shake", &WobbleFeedback::m_shake);
    fields.Add("punch", &WobbleFeedback::m_punch);
    fields.Add("seconds", &WobbleFeedback::m_seconds);
    fields.Add("vibrato", &WobbleFeedback::m_vibrato);
}

void WobbleFeedback::CustomPlayFeedback(Vec2 position, float intensity) {
    // Ends the tweens of the previous play, so that this effect never has two shakes or two
    // punches on its target.
    CustomStopFeedback(position, intensity);
    Node* target = m_target ? m_target.Get() : Owner();
    if (m_shake > 0) {
        // Intensity scales the strength but not the duration: a shake of 4 at intensity 0.5
        // becomes 2 over the same seconds.
        m_shaking = Tweens::ShakePosition(target, m_seconds, m_shake * intensity, m_vibrato);
    }
    if (m_punch != Vec2(0)) {
        m_punching = Tweens::PunchScale(target, m_punch * intensity, m_seconds, m_vibrato);
    }
}

void WobbleFeedback::CustomStopFeedback(Vec2 /*position*/, float /*intensity*/) {
    m_shaking.Kill();
    m_punching.Kill();
}

} // namespace Vektal
