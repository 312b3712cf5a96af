/*
 * Plays an animation once and hides its node's tree around it. `Play` shows the renderers and
 * fires the trigger; the state's behaviour then reports entry and exit back through the two
 * dispatch methods, and the exit hides everything again.
 */
#include "BubbleShooterFramework/Meters/AnimatorOneShotAnimation.h"

#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void AnimatorOneShotAnimation::Describe(Fields<AnimatorOneShotAnimation>& fields) {
    fields.Add("animator", &AnimatorOneShotAnimation::m_animator);
    fields.Add("playParameter", &AnimatorOneShotAnimation::m_playParameter);
    fields.Method("Play", &AnimatorOneShotAnimation::Play);
    fields.Method("DispatchStartEvent", &AnimatorOneShotAnimation::DispatchStartEvent);
    fields.Method("DispatchEndEvent", &AnimatorOneShotAnimation::DispatchEndEvent);
}

void AnimatorOneShotAnimation::Play() {
    // Set here and not only on state entry, so that `HideUnlessPlaying`, which waits a frame after
    // `Awake`, leaves an animation alone that was played meanwhile.
    m_isPlaying = true;
    // `Hide` disabled the animator, so it is enabled again before it gets the trigger.
    m_animator->SetEnabled(true);
    m_renderers.Show();
    m_animator->SetTrigger(m_playParameter);
}

void AnimatorOneShotAnimation::DispatchStartEvent() {
    OnStart();
    StartEvent.Invoke(this);
}

void AnimatorOneShotAnimation::DispatchEndEvent() {
    // Hiding comes before the event, so a listener that calls `Play` again is not undone by it.
    OnEnd();
    EndEvent.Invoke(this);
}

void AnimatorOneShotAnimation::OnEnd() {
    m_isPlaying = false;
    Hide();
}

Routine AnimatorOneShotAnimation::HideUnlessPlaying() {
    co_await NextFrame();
    if (!m_isPlaying) {
        Hide();
    }
}

void AnimatorOneShotAnimation::Hide() {
    m_animator->SetEnabled(false);
    m_renderers.Hide(*GetNode());
}

void AnimatorOneShotAnimationTrigger::OnStateEnter(Animator& animator) const {
    if (auto* animation = animator.GetComponent<AnimatorOneShotAnimation>()) {
        animation->DispatchStartEvent();
    }
}

void AnimatorOneShotAnimationTrigger::OnStateExit(Animator& animator) const {
    if (auto* animation = animator.GetComponent<AnimatorOneShotAnimation>()) {
        animation->DispatchEndEvent();
    }
}

} // namespace Vektal
