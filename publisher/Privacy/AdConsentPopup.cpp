/*
 * Asks players in GDPR countries for consent to ads, keeps the answer in the preferences and then
 * runs the caller's callback. Show decides whether to ask; if so, it brings up the popup, whose
 * Awake connects the buttons and fills in the texts, and Answer stores the choice and closes it.
 * The texts come from a downloaded file if that is usable, else from the built-in resource, and a
 * request to the gateway looks for newer ones.
 */
#include "publisher/Privacy/AdConsentPopup.h"

#include "BubbleShooterFramework/Localization/LocaleGetter.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"
#include "platform/Http/IHttpClient.h"
#include "platform/Platform.h"
#include "publisher/PersonalData/DataCollection.h"
#include "publisher/PersonalData/EventQueues.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "publisher/Privacy/LegalLinks.h"
#include "publisher/Sdk/JsonText.h"

namespace Vektal::Halvex {
namespace {

constexpr std::string_view GrantedKey = "ADS_CONSENT_GRANTED";
constexpr std::string_view LastCheckKey = "ADS_CONSENT_LAST_UPDATE_CHECK";
// Stands for a missing key, so it must differ from the stored answers, 0 for refused and 1 for
// granted.
constexpr int Unasked = -1;
constexpr int64_t CheckIntervalSeconds = 86400;

int StoredAnswer() {
    return Preferences::GetInt(GrantedKey, Unasked);
}

void StoreAnswer(bool granted) {
    Preferences::SetInt(GrantedKey, granted ? 1 : 0);
    Preferences::Save();
}

Files::Path DownloadedFile() {
    return Files::DataFolder() / "AdConsentTranslations.json";
}

std::string DeviceLanguage() {
    return Strings::ToUpper(LocaleGetter::SystemLanguage());
}

/// None unless it has texts in at least one language.
std::optional<Json> ParseDocument(std::string_view text) {
    auto document = ParseJson(text);
    const bool hasTexts = document && Member(*document, "texts").is_array() && !Member(*document, "texts").empty();
    return hasTexts ? document : std::nullopt;
}

std::optional<Json> LoadDocument() {
    // A missing download leads quietly to the built-in texts, an unusable one with a warning.
    if (const auto downloaded = Files::Read(DownloadedFile())) {
        if (auto document = ParseDocument(*downloaded)) {
            return document;
        }
        Log::Warning("Failed to parse updated localization file: using the built-in one.");
    }
    return ParseDocument(Resources::ReadText("Publisher/AdConsentTranslations.json").value_or(""));
}

/// The exact language, else the last default, else the first.
const Json& ChooseEntry(const Json& entries, const std::string& language) {
    // `front` needs a non-empty list, which ParseDocument has checked. With EN, DEFAULT and FR, a
    // device set to FR gets FR and one set to DE gets DEFAULT. The result refers into `entries`,
    // which must outlive it.
    const Json* choice = &entries.front();
    for (const Json& entry : entries) {
        if (Member(entry, "language") == language) {
            return entry;
        }
        if (Member(entry, "language") == "DEFAULT") {
            choice = &entry;
        }
    }
    return *choice;
}

/// The gateway writes the document as a JSON string, and that string into its reply.
std::string DocumentIn(const Json& reply) {
    // Takes off two layers: the reply's body is text that parses to a JSON string, and the content
    // of that string is the document, itself still unparsed.
    const auto body = ParseJson(FindJsonText(reply, "body").value_or(""));
    return body && body->is_string() ? body->get<std::string>() : std::string();
}

} // namespace

void AdConsentPopup::Describe(Fields<AdConsentPopup>& fields) {
    fields.Add("m_window", &AdConsentPopup::m_window);
    fields.Add("m_optInButton", &AdConsentPopup::m_optInButton);
    fields.Add("m_optOutButton", &AdConsentPopup::m_optOutButton);
    fields.Add("m_learnMoreButton", &AdConsentPopup::m_learnMoreButton);
    fields.Add("m_labels", &AdConsentPopup::m_labels);
}

void AdConsentPopup::Show(std::function<void()> onPopupClosed) {
    if (StoredAnswer() == Unasked) {
        if (CoppaGdprCompliance::IsGdprCountry(DataCollection::GetCountry())) {
            if (Instance() == nullptr) {
                Instantiate(Prefab::Load("Publisher/AdConsentPopup"));
            }
            Instance()->m_onPopupClosed = std::move(onPopupClosed);
            Instance()->m_window->SetActive(true);
            return;
        }
        // Outside the GDPR countries consent is recorded without asking, and later calls find an
        // answer and skip the country check.
        StoreAnswer(true);
    }
    if (onPopupClosed) {
        onPopupClosed();
    }
}

// Without a stored answer both this and HasRefusedConsent are false, so one is not simply the
// opposite of the other.
bool AdConsentPopup::HasGrantedConsent() {
    return StoredAnswer() == 1;
}

bool AdConsentPopup::HasRefusedConsent() {
    return StoredAnswer() == 0;
}

void AdConsentPopup::Awake() {
    if (!ClaimPersistentInstance()) {
        return;
    }
    m_optInButton->ClickEvent.Add(this, &AdConsentPopup::OnOptIn);
    m_optOutButton->ClickEvent.Add(this, &AdConsentPopup::OnOptOut);
    // A downloaded link is safe to open, since anything but a web or mail address is refused.
    m_learnMoreButton->ClickEvent.Add(this, [this] { Platform::OpenUrl(m_learnMoreLink); });
    // Once answered, the dialog needs no texts. Filling it comes first, since that sets
    // m_lastLocalUpdate, which the refresh sends to the gateway.
    if (StoredAnswer() == Unasked) {
        PopulateDialog();
        RefreshTranslations();
    }
}

void AdConsentPopup::PopulateDialog() {
    const auto document = LoadDocument();
    if (!document) {
        Log::Error("Error parsing consent localization");
        return;
    }
    m_lastLocalUpdate = Strings::ParseLong(FindJsonText(*document, "lastUpdated").value_or("")).value_or(0);
    const Json& entry = ChooseEntry(Member(*document, "texts"), DeviceLanguage());
    for (const auto& [name, label] : m_labels) {
        label->SetText(FindJsonText(entry, name).value_or(""));
    }
    m_learnMoreLink = FindJsonText(entry, "learnMoreLink").value_or(LegalPages::UrlOf(LegalPages::Privacy));
}

Task<> AdConsentPopup::RefreshTranslations() {
    const int64_t now = Clock::UtcNow().ToUnixSeconds();
    // The interval is one day: after a check noted at 1000000 the next is due from 1086400.
    if (now < Preferences::GetInt(LastCheckKey) + CheckIntervalSeconds) {
        co_return;
    }
    const std::string query =
        EncodeFields({{"lastUpdate", std::to_string(m_lastLocalUpdate)}, {"lang", DeviceLanguage()}});
    const HttpResponse response =
        co_await Platform::Http().Send(HttpRequest::Get(PostQueue::GatewayUrl("getconsenttranslations?" + query)));
    if (!response.Ok()) {
        Log::Warning("[HLVXG Consent]\nRequest error: {}", response.error);
        co_return;
    }
    // Noted for every successful response, even one without new texts. A failed request returns
    // before this, so it does not put off the next try.
    Preferences::SetInt(LastCheckKey, static_cast<int>(now));
    Preferences::Save();

    const Json reply = ParseJson(response.body).value_or(Json());
    // This status is a field in the reply's JSON, apart from the HTTP status checked above.
    if (Member(reply, "statusCode") == HttpStatus::NoContent) {
        co_return;
    }
    // Written only if it parses and has texts, so an unusable reply leaves the earlier file in
    // place. PopulateDialog then reads the new file back into the dialog.
    if (const std::string document = DocumentIn(reply); ParseDocument(document)) {
        Files::Write(DownloadedFile(), document);
        PopulateDialog();
    }
}

void AdConsentPopup::Answer(bool granted) {
    StoreAnswer(granted);
    m_window->SetActive(false);
    Destroy(GetNode());
    // The callback is taken out of the member before it runs, so it is called only once and may
    // set a new one without losing it.
    if (const auto action = std::exchange(m_onPopupClosed, {})) {
        action();
    }
}

} // namespace Vektal::Halvex
