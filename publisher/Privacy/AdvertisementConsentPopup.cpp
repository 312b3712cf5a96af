/*
 * Shows the consent text with its links and turns a click on either button into a stored answer.
 * Once the localizer has written the body, its marked runs become links, and a press on one opens
 * the partners' page. Both buttons end in Answer, which saves, signals the graph and hides the
 * popup.
 */
#include "publisher/Privacy/AdvertisementConsentPopup.h"

#include "BubbleShooterFramework/Localization/Localizers.h"
#include "engine/Data/Fields.h"
#include "engine/Graph/NamedEvent.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/UIContainer.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Strings.h"
#include "model/Hub/HubConstants.h"
#include "platform/Platform.h"
#include "publisher/Privacy/LegalLinks.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void AdvertisementConsentPopup::Describe(Fields<AdvertisementConsentPopup>& fields) {
    fields.Add("m_bodyText", &AdvertisementConsentPopup::m_bodyText);
    fields.Add("m_okButton", &AdvertisementConsentPopup::m_okButton);
    fields.Add("m_noButton", &AdvertisementConsentPopup::m_noButton);
    fields.Method("LearnMoreLinkClicked", &AdvertisementConsentPopup::LearnMoreLinkClicked);
}

// "50% off" splits into two parts and comes back as it was. "See %partners% or %terms%." yields
// the runs "partners" and "terms", and each of its two links then reads "partners;terms".
std::string AdvertisementConsentPopup::MarkUpLinks(std::string_view text, std::string_view target) {
    // Plain text and runs alternate; a sign without a partner leaves the rest plain.
    const std::vector<std::string> parts = Strings::Split(text, '%');
    std::vector<std::string> plain{parts.front()};
    std::vector<std::string> runs;
    for (std::size_t index = 1; index < parts.size(); index += 2) {
        if (index + 1 < parts.size()) {
            runs.push_back(parts[index]);
            plain.push_back(parts[index + 1]);
        } else {
            plain.back() += '%' + parts[index];
        }
    }
    // The link fills each gap between plain parts, so a text without runs has one part and gets no
    // link.
    return Strings::Join(plain, fmt::format("<u><link={}>{}</link></u>", target, Strings::Join(runs, ";")));
}

void AdvertisementConsentPopup::Awake() {
    SetInstance(this);
    UITextLocalizer::ConsentBodyWrittenEvent.Add(this, &AdvertisementConsentPopup::OnBodyWritten);
}

void AdvertisementConsentPopup::OnEnable() {
    m_okButton->ClickEvent.Add(this, &AdvertisementConsentPopup::AcceptConsent);
    m_noButton->ClickEvent.Add(this, &AdvertisementConsentPopup::DeclineConsent);
}

void AdvertisementConsentPopup::OnDisable() {
    // Without this, a popup that is enabled again would hold each handler twice.
    for (const Ref<Button>& button : {m_okButton, m_noButton}) {
        if (button) {
            button->ClickEvent.RemoveAll(this);
        }
    }
}

void AdvertisementConsentPopup::OnBodyWritten() {
    m_bodyText->SetText(MarkUpLinks(m_bodyText->GetText(), LegalPages::UrlOf(LegalPages::AdPartners)));
}

void AdvertisementConsentPopup::OnPointerDown(const PointerEvent& event) {
    const Node& body = *m_bodyText->GetNode();
    // The address comes from the settings, never from the text, which may have been downloaded.
    if (event.button == MouseButton::Left && m_bodyText->LinkAt(body.LocalToWorld(event.PositionIn(body)))) {
        Platform::OpenUrl(LegalPages::UrlOf(LegalPages::AdPartners));
    }
}

void AdvertisementConsentPopup::LearnMoreLinkClicked() {
    Platform::OpenUrl(LegalPages::UrlOf(LegalPages::Privacy));
}

void AdvertisementConsentPopup::Answer(bool accept) {
    if (PlayerDataManager* player = PlayerDataManager::Instance()) {
        // Stored and saved before the event, so that whatever the event starts can already read
        // the answer. Without a player store nothing is kept, but the graph is still told and the
        // popup still closes.
        player->AcceptConsent = accept;
        player->SavePlayerData();
    }
    Log::Debug("AcceptConsent: {}", accept);
    NamedEvent<int>(EventNames::InitSession).InvokeSafely(0);
    GetComponent<UIContainer>()->Hide();
}

} // namespace Vektal
