/*
 * Runs a list of effects on request: the first use hands every effect its owner node, and each
 * play then walks the list in order, skips what is inactive or cooling down, and starts the rest
 * at once or as a delayed routine of the player. Stopping uses the same routines to cancel what
 * has not begun.
 */
#include "engine/Animation/FeedbackPlayer.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void Feedback::Describe(Fields<Feedback>& fields) {
    fields.Add("active", &Feedback::m_active);
    fields.Add("delay", &Feedback::m_delay);
    fields.Add("cooldown", &Feedback::m_cooldown);
}

bool Feedback::InCooldown() const {
    // An effect that has not played has no time stored and is never cooling down.
    return m_playedAt && Time::Now() < *m_playedAt + m_cooldown;
}

void FeedbackPlayer::Describe(Fields<FeedbackPlayer>& fields) {
    fields.Add("feedbacks", &FeedbackPlayer::m_feedbacks);
    fields.Method("PlayFeedbacks", &FeedbackPlayer::PlayFeedbacks);
    fields.Method("StopFeedbacks", &FeedbackPlayer::StopFeedbacks);
}

void FeedbackPlayer::Initialize() {
    if (!m_initialized) {
        Reinitialize();
    }
}

void FeedbackPlayer::Reinitialize() {
    m_initialized = true;
    for (const auto& feedback : m_feedbacks) {
        feedback->m_owner = GetNode();
        feedback->CustomInitialization(GetNode());
    }
}

void FeedbackPlayer::PlayFeedbacksAt(Vec2 position, float intensity) {
    Initialize();
    for (const auto& feedback : m_feedbacks) {
        if (!feedback->IsActive() || feedback->InCooldown()) {
            continue;
        }
        feedback->CustomReset();
        // The cooldown counts from the request, not from the delayed start: with a delay of 0.5
        // and a cooldown of 2, a request at 10 plays at 10.5 and the effect is free again at 12.
        feedback->m_playedAt = Time::Now();
        const auto play = [effect = feedback.get(), position, intensity] {
            effect->CustomPlayFeedback(position, intensity);
        };
        if (feedback->m_delay > 0) {
            CallAfter(feedback->m_delay, play);
        } else {
            play();
        }
    }
}

void FeedbackPlayer::StopFeedbacks() {
    Initialize();
    // Comes first, or an effect still waiting out its delay would start after the stop.
    StopAllRoutines();
    for (const auto& feedback : m_feedbacks) {
        if (feedback->IsActive()) {
            feedback->CustomStopFeedback(GetNode()->Position(), 1);
        }
    }
}

} // namespace Vektal
