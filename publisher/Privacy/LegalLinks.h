#pragma once

#include "engine/Core/Component.h"

namespace Vektal {

/// The legal pages, by their paths under the setting "services.pagesUrl".
namespace LegalPages {

inline constexpr std::string_view Privacy = "privacy-policy/";
inline constexpr std::string_view Terms = "terms-and-conditions/";
inline constexpr std::string_view AdPartnersSection = "privacy-policy/#ad-partners";
inline constexpr std::string_view MinorsSection = "privacy-policy/#minors";
inline constexpr std::string_view AdPartners = "advertising-partners/";

[[nodiscard]] std::string UrlOf(std::string_view page);

} // namespace LegalPages

/// Opens a legal page when the button on its node is clicked. One edition of each page serves all countries.
class LegalLinkButton : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void HandleButtonClick();

protected:
    explicit LegalLinkButton(std::string_view page) : m_page(page) {}

private:
    std::string_view m_page;
};

class PrivacyPolicyButton : public LegalLinkButton {
public:
    PrivacyPolicyButton() : LegalLinkButton(LegalPages::Privacy) {}
};

class TermsOfUseButton : public LegalLinkButton {
public:
    TermsOfUseButton() : LegalLinkButton(LegalPages::Terms) {}
};

class AdNetworkPartnersButton : public LegalLinkButton {
public:
    AdNetworkPartnersButton() : LegalLinkButton(LegalPages::AdPartnersSection) {}
};

class ChildrenPrivacyButton : public LegalLinkButton {
public:
    ChildrenPrivacyButton() : LegalLinkButton(LegalPages::MinorsSection) {}
};

/// Drafts the e-mail that asks for the player's account to be deleted. Bind a button to `OpenEmail`.
class DeleteAccount : public Component {
public:
    static void Describe(Fields<DeleteAccount>& fields);

    void OpenEmail();
};

} // namespace Vektal
