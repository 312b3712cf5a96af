/*
 * Runs a popup's intro and outro as animator states. `SetIsOn` sets a bool parameter on the
 * animator, and the two state behaviours turn entering and leaving their states into the four
 * steps of `BasePopup`. The animator is enabled when the popup shows and disabled when it hides.
 * The OK button's listeners are tracked here so that they can be removed together.
 */
#include "BubbleShooterFramework/Popups/AnimatorPopup.h"

#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

void Dispatch(const Animator& animator, void (BasePopup::*dispatch)()) {
    // The steps reach only a popup that sits on the animator's own node.
    if (auto* popup = animator.GetComponent<AnimatorPopup>()) {
        (popup->*dispatch)();
    }
}

} // namespace

void AnimatorPopup::Describe(Fields<AnimatorPopup>& fields) {
    fields.Base<BasePopup>();
    fields.Add("animator", &AnimatorPopup::m_animator);
    fields.Add("isOnParameter", &AnimatorPopup::m_isOnParameter);
    fields.Add("m_confirmButton", &AnimatorPopup::m_okButton);
}

void AnimatorPopup::SetIsOn(bool on) {
    // The base comes first: turning on calls `Show`, which enables the animator, and the parameter
    // below is set only on an enabled one.
    BasePopup::SetIsOn(on);
    if (Animator* animator = GetAnimator(); animator != nullptr && animator->IsActiveAndEnabled()) {
        animator->SetBool(m_isOnParameter, on);
    }
}

void AnimatorPopup::Show() {
    if (Animator* animator = GetAnimator()) {
        animator->SetEnabled(true);
    }
    BasePopup::Show();
}

void AnimatorPopup::Hide() {
    if (Animator* animator = GetAnimator()) {
        animator->SetEnabled(false);
    }
    BasePopup::Hide();
}

void AnimatorPopup::PressOkButton() {
    if (m_okButton) {
        m_okButton->Click();
    }
}

void AnimatorPopup::RegisterOkPressed(std::function<void()> action) {
    // Without an OK button the action is dropped.
    if (m_okButton) {
        m_okListeners.push_back(m_okButton->ClickEvent.Add(this, [this, action = std::move(action)] {
            // Cleared before the action runs, so that a listener the action registers for the
            // following click is kept.
            ClearButtonListeners();
            action();
        }));
    }
}

void AnimatorPopup::ClearButtonListeners() {
    for (const Subscription listener : std::exchange(m_okListeners, {})) {
        if (m_okButton) {
            m_okButton->ClickEvent.Remove(listener);
        }
    }
}

void AnimatorPopupIntro::OnStateEnter(Animator& animator) const {
    Dispatch(animator, &BasePopup::DispatchIntroStartEvent);
}

void AnimatorPopupIntro::OnStateExit(Animator& animator) const {
    Dispatch(animator, &BasePopup::DispatchIntroEndEvent);
}

void AnimatorPopupOutro::OnStateEnter(Animator& animator) const {
    Dispatch(animator, &BasePopup::DispatchOutroStartEvent);
}

// For a popup that keeps the base step, this is what hides it after the outro. The animator
// therefore needs a transition out of the outro state.
void AnimatorPopupOutro::OnStateExit(Animator& animator) const {
    Dispatch(animator, &BasePopup::DispatchOutroEndEvent);
}

} // namespace Vektal
