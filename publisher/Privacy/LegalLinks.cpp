/*
 * Builds the addresses of the legal pages and of the account deletion e-mail, and hands them to
 * the platform to open. The buttons differ only in the page they were constructed with.
 */
#include "publisher/Privacy/LegalLinks.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Settings.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Format.h"
#include "engine/Util/Strings.h"
#include "platform/Platform.h"
#include "publisher/Sdk/PlayerRecord.h"

namespace Vektal {

std::string LegalPages::UrlOf(std::string_view page) {
    // No slash is added between the two, so the setting has to end with its own.
    return Settings::GetString("services.pagesUrl").append(page);
}

void LegalLinkButton::OnEnable() {
    if (auto* button = GetComponent<Button>()) {
        button->ClickEvent.Add(this, &LegalLinkButton::HandleButtonClick);
    }
}

void LegalLinkButton::OnDisable() {
    if (auto* button = GetComponent<Button>()) {
        button->ClickEvent.RemoveAll(this);
    }
}

void LegalLinkButton::HandleButtonClick() {
    Platform::OpenUrl(LegalPages::UrlOf(m_page));
}

void DeleteAccount::Describe(Fields<DeleteAccount>& fields) {
    fields.Method("OpenEmail", &DeleteAccount::OpenEmail);
}

void DeleteAccount::OpenEmail() {
    // The id goes in before the escaping below, so that no character of the finished text can end
    // the body early.
    const std::string body = Format(Localization::GetText("DeleteAccount_Body"), Halvex::ReadPlayerRecord().playerId);
    Platform::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Settings::GetString("support.email"),
                                  Strings::EscapeUrl(Localization::GetText("DeleteAccount_Subject")),
                                  Strings::EscapeUrl(body)));
}

} // namespace Vektal
