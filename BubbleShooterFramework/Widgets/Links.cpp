/*
 * Opens addresses through the platform, either on a button's click or when Open is called.
 * ClickToUri listens only while it is enabled.
 */
#include "BubbleShooterFramework/Widgets/Links.h"

#include "engine/Data/Fields.h"
#include "engine/UI/Widgets/Button.h"
#include "platform/Platform.h"

namespace Vektal {

void ClickToUri::Describe(Fields<ClickToUri>& fields) {
    fields.Add("m_uriToOpen", &ClickToUri::m_uriToOpen);
}

void ClickToUri::OnEnable() {
    if (auto* button = GetComponent<Button>()) {
        button->ClickEvent.Add(this, &ClickToUri::Open);
    }
}

void ClickToUri::OnDisable() {
    if (auto* button = GetComponent<Button>()) {
        // Matches the Add in OnEnable; without it, each further enabling would add the handler
        // again.
        button->ClickEvent.Remove(this, &ClickToUri::Open);
    }
}

void ClickToUri::Open() {
    // With no address set, a click does nothing.
    if (!m_uriToOpen.empty()) {
        Platform::OpenUrl(m_uriToOpen);
    }
}

void OpenURL::Describe(Fields<OpenURL>& fields) {
    fields.Add("url", &OpenURL::m_url);
    fields.Method("Open", &OpenURL::Open);
}

void OpenURL::Open() {
    Platform::OpenUrl(m_url);
}

} // namespace Vektal
