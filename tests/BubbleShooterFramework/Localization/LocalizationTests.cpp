/*
 * Runs the localization code on small tables made in memory, and once on the game's own tables.
 * StartIn sets a device locale, restarts the engine and creates the Localization instance afresh,
 * so one test can go through several locales. The tests then ask for texts and numbers through
 * static calls, or build nodes from YAML and read what their labels show. A fake download manager
 * stands in for tables that arrive while a label is on screen.
 */
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Localization/Localizers.h"
#include "engine/Storage/Files.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FolderDownloads.h"

namespace Vektal {
namespace {

class LocalizationTest : public EngineTest {
protected:
    // The locale is set before the restart and the tables are added after it, with the instance
    // created last so that it finds both in place.
    void StartIn(const std::string& locale, IDownloadManager* downloads = nullptr) {
        m_options.settings["device.locale"] = locale;
        Restart();
        Resources::AddText("Texts/Test.csv", "Key,English,Spanish,LATAM,German\nCar,car {0},coche,carro,Auto");
        Resources::AddText("Texts/ApprovalLocalization.csv", "Key,English\nScene1,old line");
        Resources::AddText("Texts/Numbers.csv", "Key,English,German\nNumerical,en-US,de-DE");
        Localization::CreateInstance(downloads);
    }
};

TEST_F(LocalizationTest, TheDevicesLocaleChoosesTheColumn) {
    // Of the Spanish locales here only es_MX leads to LATAM; es_419 gets the Spanish column. ja_JP
    // has no column and falls back to English. It stands last because the checks after the loop
    // rely on the language it leaves behind.
    const OrderedMap<std::string, std::string> cases{
        {"es_MX", "carro"}, {"es_ES", "coche"}, {"es_419", "coche"}, {"de_AT", "Auto"}, {"ja_JP", "car {0}"}};
    for (const auto& [locale, text] : cases) {
        StartIn(locale);
        EXPECT_EQ(Localization::GetText("Car"), text) << locale;
    }
    EXPECT_EQ(Localization::GetLanguageEnum(), Localization::Language::English);
    EXPECT_EQ(Localization::GetText("Car", "German"), "Auto");
    // An unknown key comes back as itself with a space before it, not as an empty text.
    EXPECT_EQ(Localization::GetText("Boat"), " Boat");
}

TEST_F(LocalizationTest, TheShippedTablesKnowEveryLanguageAndItsNumbers) {
    // The French groups are parted by a no-break space. The escape takes exactly four hex digits,
    // so the 234 after it is plain text.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"es_MX", "LATAM", "1,234,567"},
        {"es_ES", "Spanish", "1.234.567"},
        {"fr_FR", "French", "1\u00A0234\u00A0567"},
        {"pt_BR", "Portuguese", "1.234.567"},
        {"ja_JP", "English", "1,234,567"}};
    for (const auto& [locale, language, number] : cases) {
        m_options.settings["device.locale"] = locale;
        Restart();
        Localization::CreateInstance(nullptr);
        EXPECT_EQ(Localization::GetLanguage(), language) << locale;
        EXPECT_EQ(Localization::ConvertInt(1'234'567), number) << locale;
    }
}

TEST_F(LocalizationTest, NumbersAreGroupedAndShortenedInTheLanguagesWay) {
    StartIn("en_US");
    // Shortening starts at 100,000. Thousands are cut, not rounded: 1,234.567 gives 1,234.5K and
    // 12,345.678 gives 12,345K. Millions are rounded: 123.456789 gives 123.46M. The negative
    // amount stays in full.
    const OrderedMap<int, std::string> cases{{99'999, "99,999"},      {100'000, "100.00K"},     {1'234'567, "1,234.5K"},
                                             {12'345'678, "12,345K"}, {123'456'789, "123.46M"}, {-500'000, "-500,000"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(Localization::ConvertLargeInt(amount), text);
    }
    Localization::SetLanguage(Localization::Language::German);
    EXPECT_EQ(Localization::ConvertInt(1'234'567), "1.234.567");
}

TEST_F(LocalizationTest, DownloadedTablesReachLabelsThatAreShowing) {
    // The file lies in the download folder before the instance is created. Its Scene1 replaces the
    // line of the built-in table of the same name, but its Car must not displace the one from
    // Test.csv.
    Files::Write(FolderDownloads::PathOf("ApprovalLocalization.csv"), "Key,English\nScene1,new line\nCar,stolen");
    FolderDownloads downloads;
    StartIn("en_US", &downloads);
    EXPECT_EQ(Localization::GetText("Scene1"), "new line");
    const Text* label = Build("{Text: {}, TextWithFieldLocalizer: {m_id: Car, fields: [7]}}")->GetComponent<Text>();
    RunFrames();
    EXPECT_EQ(label->GetText(), "car 7") << "at start-up the game's own table wins";

    EXPECT_TRUE(downloads.requests.empty());
    downloads.InitializedEvent.Invoke();
    EXPECT_EQ(downloads.requests, std::vector<std::string>{"Localization.csv"});
    // The new file is already on disk when the failed result comes, so the unchanged label shows
    // that only a successful result loads it. The backslash and n in the cell become a real line
    // break in the label.
    Files::Write(FolderDownloads::PathOf("Localization.csv"), "Key,English\nCar,cart\\n{0}");
    downloads.DownloadResultEvent.Invoke("Localization.csv", false);
    EXPECT_EQ(label->GetText(), "car 7");
    downloads.DownloadResultEvent.Invoke("Localization.csv", true);
    EXPECT_EQ(label->GetText(), "cart\n7");
}

TEST_F(LocalizationTest, EveryLocalizerFollowsTheLanguage) {
    StartIn("en_US");
    Node* root = Build(R"(
SceneObjectLocalizer:
  m_localizedImages: [{language: English, gameObjectToUse: Flag}, {language: German, gameObjectToUse: Fahne}]
children:
  Flag: {}
  Fahne: {}
  Caps: {Text: {}, UITextLocalizer: {m_id: Car, m_allCaps: true}}
  Framed: {Text: {}, StringFormattedUITextLocalizer: {m_id: Car, m_format: "[{0}]"}}
  World: {Text: {}, TextMeshLocalizer: {m_id: Car}}
  Number: {Text: {}, UINumericLocalizer: {m_number: 1234.5, m_numberOfDecimalPlaces: 2}})");
    RunFrames();
    Localization::SetLanguage("German");
    std::string shown;
    for (const Text* label : root->GetComponentsInChildren<Text>()) {
        shown += label->GetText() + " ";
    }
    // The labels come in the order of the children: capitals, format, plain text, then 1234.5 with
    // two decimals and German signs.
    EXPECT_EQ(shown, "AUTO [Auto] Auto 1.234,50 ");
    EXPECT_FALSE(root->Find("Flag")->IsActiveSelf());

    AllowError("Language not supported");
    // No image is listed for LATAM, so the English one is shown again and the German one hidden.
    Localization::SetLanguage("LATAM");
    EXPECT_TRUE(root->Find("Flag")->IsActiveSelf());
    EXPECT_FALSE(root->Find("Fahne")->IsActiveSelf());
}

} // namespace
} // namespace Vektal
