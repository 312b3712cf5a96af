/*
 * Passes simple switches on to animators: one class spreads a trigger from a state to the
 * animators below it, the other maps an on/off flag to a bool parameter. Neither keeps the state
 * itself; it lives in the animators.
 */
#include "BubbleShooterFramework/Meters/AnimatorSwitches.h"

#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void TriggerChildrenAnimatorsOnState::Describe(Fields<TriggerChildrenAnimatorsOnState>& fields) {
    fields.Add("m_triggerName", &TriggerChildrenAnimatorsOnState::m_triggerName);
}

void TriggerChildrenAnimatorsOnState::OnStateEnter(Animator& animator) const {
    for (Animator* other : animator.GetNode()->GetComponentsInChildren<Animator>()) {
        // The search can return the state's own animator, which must not be triggered by its own
        // state.
        if (other != &animator) {
            other->SetTrigger(m_triggerName);
        }
    }
}

void LoadingBubbles::Describe(Fields<LoadingBubbles>& fields) {
    fields.Add("m_displayLoadingAnimBool", &LoadingBubbles::m_displayLoadingAnimBool);
    fields.Method("SetIsOn", &LoadingBubbles::SetIsOn);
}

bool LoadingBubbles::IsOn() const {
    const auto* animator = GetComponent<Animator>();
    // Without an animator this reads as off, and `SetIsOn` does nothing.
    return animator != nullptr && animator->GetBool(m_displayLoadingAnimBool);
}

void LoadingBubbles::SetIsOn(bool isOn) {
    if (auto* animator = GetComponent<Animator>()) {
        animator->SetBool(m_displayLoadingAnimBool, isOn);
    }
}

} // namespace Vektal
