/*
 * Restores the default picture and text only when the flag is false; the flag starts true, so a
 * call on a fresh popup changes nothing.
 */
#include "BubbleShooterFramework/Popups/LoadingPopup.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void LoadingPopup::Describe(Fields<LoadingPopup>& fields) {
    fields.Base<AnimatorPopup>();
    fields.Add("m_backgroundImage", &LoadingPopup::m_backgroundImage);
    fields.Add("m_defaultScreen", &LoadingPopup::m_defaultScreen);
    fields.Add("m_defaultText", &LoadingPopup::m_defaultText);
}

void LoadingPopup::SetAsDefaultScreen() {
    if (!std::exchange(m_isUsingDefault, true)) {
        m_backgroundImage->SetSprite(m_defaultScreen);
        m_defaultText->SetActive(true);
    }
}

} // namespace Vektal
