/*
 * Turns a released mouse button or the back button into OnTap, but only between the end of the
 * intro and the start of the outro. `m_tappable` holds that window: OnIntroEnd opens it,
 * OnOutroStart and ResetPopup close it.
 */
#include "BubbleShooterFramework/Popups/TapToClosePopup.h"

#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"

namespace Vektal {

void TapToClosePopup::Describe(Fields<TapToClosePopup>& fields) {
    fields.Base<AnimatorPopup>();
    fields.Add("dismissOnBackButton", &TapToClosePopup::m_dismissOnBackButton);
}

void TapToClosePopup::Update() {
    AnimatorPopup::Update();
    // The release counts, not the press, so a button held down since the intro closes the popup
    // when it is let go afterwards.
    if (m_tappable && Input::GetMouseButtonUp()) {
        OnTap();
    }
}

void TapToClosePopup::ResetPopup() {
    AnimatorPopup::ResetPopup();
    m_tappable = false;
}

void TapToClosePopup::OnIntroEnd() {
    AnimatorPopup::OnIntroEnd();
    m_tappable = true;
}

void TapToClosePopup::OnOutroStart() {
    AnimatorPopup::OnOutroStart();
    m_tappable = false;
}

void TapToClosePopup::OnBackButton() {
    if (m_dismissOnBackButton && AcceptsInput() && m_tappable) {
        OnTap();
    }
}

} // namespace Vektal
