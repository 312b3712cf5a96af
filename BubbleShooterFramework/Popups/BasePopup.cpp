/*
 * Keeps a popup's flags and runs the four steps of its life: the start and end of the intro, and
 * the start and end of the outro. The dispatchers are called by whatever animates the popup, and
 * run the overridable step before raising its event, so listeners find the flags already changed.
 * The start steps turn the popup on or off and block its canvas group; the end of the outro hides
 * it.
 */
#include "BubbleShooterFramework/Popups/BasePopup.h"

#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"

namespace Vektal {

void BasePopup::Describe(Fields<BasePopup>& fields) {
    fields.Add("canvasGroup", &BasePopup::m_canvasGroup);
}

void BasePopup::Start() {
    StartRoutine(HideUnlessTurnedOn());
}

Routine BasePopup::HideUnlessTurnedOn() {
    // The frame's wait gives whoever made the popup time to turn it on. Hiding at once in `Start`
    // would blank one that is about to open.
    co_await NextFrame();
    if (!IsOn()) {
        Hide();
    }
}

void BasePopup::Update() {
    if (Input::GetKeyUp(Key::Escape)) {
        OnBackButton();
    }
}

void BasePopup::SetIsOn(bool on) {
    m_isOn = on;
    // Only turning on has an effect on the renderers. A popup that is turned off must stay visible
    // while its outro plays, and `OnOutroEnd` hides it afterwards.
    if (on) {
        Show();
    }
}

void BasePopup::SetInteractable(bool interactable) {
    m_interactable = interactable;
    SetGroupInteractable(interactable);
}

void BasePopup::SetGroupInteractable(bool interactable) const {
    if (CanvasGroup* group = GetCanvasGroup()) {
        group->SetInteractable(interactable);
    }
}

CanvasGroup* BasePopup::GetCanvasGroup() const {
    return m_canvasGroup ? m_canvasGroup.Get() : GetComponent<CanvasGroup>();
}

// Cuts a transition short without running steps or raising events. The on flag keeps its value.
void BasePopup::ResetPopup() {
    Hide();
    m_isTransitioningIn = false;
    m_isTransitioningOut = false;
}

std::string BasePopup::ToString() const {
    return fmt::format("{}: {}", ClassName(), GetNode()->Name());
}

void BasePopup::DispatchIntroStartEvent() {
    OnIntroStart();
    IntroStartEvent.Invoke(this);
}

void BasePopup::DispatchIntroEndEvent() {
    OnIntroEnd();
    IntroEndEvent.Invoke(this);
}

void BasePopup::DispatchOutroStartEvent() {
    OnOutroStart();
    OutroStartEvent.Invoke(this);
}

void BasePopup::DispatchOutroEndEvent() {
    OnOutroEnd();
    OutroEndEvent.Invoke(this);
}

void BasePopup::OnIntroStart() {
    SetIsOn(true);
    m_isTransitioningIn = true;
    SetGroupInteractable(false);
}

void BasePopup::OnIntroEnd() {
    m_isTransitioningIn = false;
    if (GetCanvasGroup() != nullptr && !m_interactable) {
        m_interactable = true;
        SetGroupInteractable(true);
    }
}

void BasePopup::OnOutroStart() {
    SetIsOn(false);
    m_isTransitioningOut = true;
    SetGroupInteractable(false);
}

void BasePopup::OnOutroEnd() {
    m_isTransitioningOut = false;
    Hide();
}

} // namespace Vektal
