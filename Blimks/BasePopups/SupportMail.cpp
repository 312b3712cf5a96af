/*
 * Builds a mail to support as a link and has the system open it. Open asks Address for the link,
 * and Address escapes the text from Body. StandardDetails stands apart: a caller can use it to
 * make the list that it then passes to Open.
 */
#include "Blimks/BasePopups/SupportMail.h"

#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "engine/Storage/Settings.h"
#include "engine/System/Application.h"
#include "engine/System/Device.h"
#include "engine/Util/Strings.h"

namespace Vektal {

SupportMail::Details SupportMail::StandardDetails(Details playerDetails) {
    // The labels are views and not copies, so the text behind a label has to outlive the list. The
    // literals here do.
    Details details{{"Device ID", Device::UniqueIdentifier()}};
    std::ranges::move(playerDetails, std::back_inserter(details));
    details.insert(details.end(), {{"Device Version", Device::Model()},
                                   {"OS", Device::OperatingSystem()},
                                   {"App Version", Application::Version()}});
    return details;
}

std::string SupportMail::Body(const Details& details) {
    constexpr std::string_view Warning = "PLEASE DO NOT DELETE THIS INFORMATION!";
    // The warning stands both above and below the details, to frame the part that the player
    // should keep.
    std::string body = fmt::format("Add any additional details of the issue here\n\n\n{}\n", Warning);
    for (const auto& [label, value] : details) {
        body += fmt::format("{}: {}\n", label, value);
    }
    return body + std::string(Warning);
}

std::string SupportMail::Address(const Details& details) {
    // Subject and body are escaped one by one, before they are joined. A raw "&" in a detail would
    // otherwise end the body early.
    return fmt::format("mailto:{}?subject={}&body={}", Settings::GetString("support.email"),
                       Strings::EscapeUrl(Settings::GetString("support.subject")), Strings::EscapeUrl(Body(details)));
}

void SupportMail::Open(const Details& details) {
    if (!Application::IsOnline()) {
        NetworkServiceErrorHandler::CallGenericNoInternetEvent();
        return;
    }
    Application::OpenUrl(Address(details));
}

} // namespace Vektal
