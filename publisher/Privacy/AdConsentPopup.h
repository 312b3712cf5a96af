#pragma once

#include "engine/Core/OrderedMap.h"
#include "engine/Core/Singleton.h"

namespace Vektal {
class Button;
class Text;
} // namespace Vektal

namespace Vektal::Halvex {

/// The SDK's own question about targeted ads, put once to players in the countries that demand it. Its texts come from
/// a document that the gateway can replace. It lives until it has been answered.
class AdConsentPopup : public Component, public Singleton<AdConsentPopup> {
public:
    static void Describe(Fields<AdConsentPopup>& fields);

    /// Asks if need be; anywhere else consent is taken as granted. The action runs when there is an answer.
    static void Show(std::function<void()> onPopupClosed);
    [[nodiscard]] static bool HasGrantedConsent();
    [[nodiscard]] static bool HasRefusedConsent();

    void Awake() override;
    void OnOptIn() { Answer(true); }
    void OnOptOut() { Answer(false); }

private:
    void PopulateDialog();
    Task<> RefreshTranslations();
    void Answer(bool granted);

    Ref<Node> m_window;
    Ref<Button> m_optInButton;
    Ref<Button> m_optOutButton;
    Ref<Button> m_learnMoreButton;
    /// By the name of their text in the document.
    OrderedMap<std::string, Ref<Text>> m_labels;

    std::function<void()> m_onPopupClosed;
    std::string m_learnMoreLink;
    int64_t m_lastLocalUpdate = 0;
};

} // namespace Vektal::Halvex
