/*
 * Checks the age rules, the two consent dialogs and the legal links by overriding the device
 * locale and reading what the game stores, shows or opens. Answers and consent live in the
 * preferences, so tests that need a player who was not asked yet wipe them first. The dialogs are
 * driven by taps on scene nodes, and the addresses they open are read from the application's list
 * of opened pages. The texts of one dialog come from a remote document, which the tests replace,
 * corrupt or take offline.
 */
#include "engine/Graph/NamedEvent.h"
#include "engine/Storage/Files.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/Util/Strings.h"
#include "publisher/Privacy/AdConsentPopup.h"
#include "publisher/Privacy/AdTargeting.h"
#include "publisher/Privacy/AdvertisementConsentPopup.h"
#include "publisher/Privacy/LegalLinks.h"
#include "tests/publisher/PublisherTest.h"

namespace Vektal {
namespace {

using Halvex::AdConsentPopup;
using PrivacyTest = PublisherTest;

// Reads the title by its scene path and dereferences it directly, so a dialog has to be on screen
// when this is called.
std::string DialogHeader() {
    return Scenes::Find("Window/Panel/Header/Title")->GetComponent<Text>()->GetText();
}

TEST_F(PrivacyTest, WhoIsAMinorDependsOnTheCountry) {
    struct Case {
        const char* locale;
        std::vector<int> answers;
        bool isMinor;
    };
    // The age limit depends on the locale: 13 passes in en_GB, while de_DE and en_US turn 15 away
    // and accept 16. A later answer of 20 does not lift an earlier 14, and a player without an
    // answer counts as a minor.
    for (const Case& each : std::vector<Case>{{"de_DE", {15}, true},
                                              {"de_DE", {16}, false},
                                              {"de_DE", {14, 20}, true},
                                              {"en_GB", {13}, false},
                                              {"en_US", {15}, true},
                                              {"en_US", {16}, false},
                                              {"en_US", {}, true},
                                              {"pt_BR", {16}, false}}) {
        Restart();
        // Wipes the previous case's answers, which would otherwise decide this one. The locale is
        // set before the country check and the answers, so that both see it.
        Preferences::DeleteAll();
        Settings::Override("device.locale", each.locale);
        GDPRCompliance::CheckIfInEU();
        std::ranges::for_each(each.answers, CoppaCompliance::RecordAnswer);
        EXPECT_EQ(CoppaCompliance::IsMinor(), each.isMinor) << each.locale << testing::PrintToString(each.answers);
    }
    // The SDK has rules of its own: here 16 is still a minor in Brazil, unlike in the pt_BR case
    // above. A lower-case country code is not matched.
    EXPECT_TRUE(Halvex::CoppaGdprCompliance::IsMinor(16, "BR"));
    EXPECT_FALSE(Halvex::CoppaGdprCompliance::IsGdprCountry("de"));
}

TEST_F(PrivacyTest, TheConsentPopupLinksToThePartnersAndStoresTheAnswer) {
    StartSdk();
    int triggers = 0;
    NamedEvent<int>("Trigger").Add([&](int /*value*/) { ++triggers; });
    for (const bool accept : {true, false}) {
        const Ref<NamedPopup> popup = NamedPopup::Get("NewConsentPopup");
        popup->Show();
        RunSeconds(1);
        const Text& body = *Scenes::Find("Panel/Body")->GetComponent<Text>();
        // The position is searched in the marked-up text and turned into a point by the caret
        // rectangle, which is relative to the node's centre.
        const std::size_t inLink = body.GetText().find("partners</link>");
        Tap(CenterOf(body.GetNode()) + body.CaretRect(inLink).Center());
        // A tap near the start of the text lies outside the link. Two rounds must therefore open
        // two pages in all, not four.
        Tap(CenterOf(body.GetNode()) + body.CaretRect(1).Center());
        Tap(Scenes::Find(accept ? "Panel/Accept" : "Panel/Decline"));
        RunSeconds(1);
        // The reference turns false once the popup is destroyed, which shows that either answer
        // closes it.
        EXPECT_FALSE(popup);
        EXPECT_EQ(AdTargeting::IsAllowed(), accept);
    }
    EXPECT_EQ(triggers, 2);
    ASSERT_EQ(Application::OpenedUrls().size(), 2U);
    EXPECT_TRUE(Application::OpenedUrls().back().ends_with("/advertising-partners/"));
    // Each name between two percent signs becomes a link holding the full list of names. The
    // single sign in "5%" has no partner and stays as it is.
    EXPECT_EQ(AdvertisementConsentPopup::MarkUpLinks("%A% or %B%, 5%", "x"),
              "<u><link=x>A;B</link></u> or <u><link=x>A;B</link></u>, 5%");
}

TEST_F(PrivacyTest, TheSdkAsksOnlyWhereItMustAndOnlyOnce) {
    int closed = 0;
    Settings::Override("device.locale", "en_US");
    // In this locale no dialog is needed: consent is granted and the callback counts as the first
    // close.
    AdConsentPopup::Show([&] { ++closed; });
    EXPECT_TRUE(AdConsentPopup::HasGrantedConsent());

    Preferences::DeleteAll();
    Settings::Override("device.locale", "fr_FR");
    AdConsentPopup::Show([&] { ++closed; });
    RunSeconds(1);
    // The count is still 1 because the dialog is waiting for an answer. Opting out makes it 2, and
    // the next call finds the stored refusal and closes at once, making it 3.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(DialogHeader(), "Des pubs pour toi ?");
    Tap(Scenes::Find("OptOut"));
    AdConsentPopup::Show([&] { ++closed; });
    EXPECT_EQ(closed, 3);
    EXPECT_TRUE(AdConsentPopup::HasRefusedConsent());
    EXPECT_EQ(AdConsentPopup::Instance(), nullptr);
}

TEST_F(PrivacyTest, OnlyAReadableDocumentReplacesTheConsentTexts) {
    // Restarts the game and moves the clock by more than a day before each showing, so that texts
    // obtained in an earlier round are old by then.
    const auto headerAfterADay = [&](ServiceMode gateway) {
        Restart();
        Clock::Advance(TimeSpan::FromHours(25));
        Settings::Override("device.locale", "it_IT");
        ServiceSwitch::Set(Service::Gateway, gateway);
        AdConsentPopup::Show({});
        RunSeconds(1);
        return DialogHeader();
    };
    // With an unreadable local copy and no gateway, the built-in texts are shown.
    Files::Write(Files::DataFolder() / "AdConsentTranslations.json", "{broken");
    EXPECT_EQ(headerAfterADay(ServiceMode::Down), "Ads for you?");
    // The document has no Italian entry, so the it_IT locale falls back to the DEFAULT one.
    StandIns::WriteContent("consent-translations/Test.json", R"({"lastUpdated": "2", "texts": [
        {"language": "ENGLISH"}, {"language": "DEFAULT", "header": "New", "learnMoreLink": "file:///etc/passwd"}]})");
    EXPECT_EQ(headerAfterADay(ServiceMode::Ok), "New");
    // An unreadable or absent reply leaves the last good texts in use.
    EXPECT_EQ(headerAfterADay(ServiceMode::Garbage), "New");
    EXPECT_EQ(headerAfterADay(ServiceMode::Down), "New");
    // The document's link does not point to a web page, and tapping the button opens nothing.
    Tap(Scenes::Find("LearnMore"));
    EXPECT_TRUE(Application::OpenedUrls().empty());
}

TEST_F(PrivacyTest, TheLegalPagesAreServedAndTheButtonsLeadThere) {
    for (const auto page : {LegalPages::Privacy, LegalPages::Terms, LegalPages::AdPartners}) {
        EXPECT_TRUE(Await(Platform::Http().Send(HttpRequest::Get(LegalPages::UrlOf(page)))).Ok()) << page;
    }
    Launch();
    Record().playerId = "abc";
    // One node carries the button and both components, so the click reaches the privacy page and
    // the mail can be opened from the same place. The mail's text ends with the player id,
    // percent-encoded.
    const Node* button = Build("{ base: UI/Button.Go, ChildrenPrivacyButton: {}, DeleteAccount: {} }");
    button->GetComponent<Button>()->ClickEvent.Invoke();
    button->GetComponent<DeleteAccount>()->OpenEmail();
    ASSERT_EQ(Application::OpenedUrls().size(), 2U);
    EXPECT_TRUE(Application::OpenedUrls()[0].ends_with("/privacy-policy/#minors"));
    EXPECT_TRUE(Application::OpenedUrls()[1].ends_with("id%20is%20abc."));
}

} // namespace
} // namespace Vektal
