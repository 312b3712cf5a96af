#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Csv.h"
#include "engine/Util/Format.h"
#include "tests/Support/EngineTest.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>

namespace Vektal {
namespace {

constexpr std::string_view HeaderFile = "Texts/ApprovalLocalization.csv";

/// What a translation must carry over from the English: parameters, tags, line breaks and the signs round a link.
std::vector<std::string> Placeholders(const std::string& text) {
    static const std::regex token(R"(\{[^}]*\}|<[^>]*>|\\n|%)");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), token); match != std::sregex_iterator(); ++match) {
        found.push_back(match->str());
    }
    std::ranges::sort(found);
    return found;
}

/// One line for each fault of a table: a header unlike `header`, an empty or missing cell, or a translation whose
/// placeholders are not the English ones.
std::vector<std::string> Faults(std::string_view file, const std::vector<Csv::Row>& rows, const Csv::Row& header) {
    std::vector<std::string> faults;
    if (rows.empty() || rows.front() != header) {
        faults.push_back(fmt::format("{}: the header is not {}'s", file, HeaderFile));
        return faults;
    }
    for (const Csv::Row& row : std::span(rows).subspan(1)) {
        if (row.empty() || row.front().empty()) {
            continue;
        }
        const std::vector<std::string> english = Placeholders(row.size() > 1 ? row[1] : "");
        for (std::size_t column = 1; column < header.size(); ++column) {
            const std::string where = fmt::format("{}: {} in {}", file, row.front(), header[column]);
            if (column >= row.size() || row[column].empty()) {
                faults.push_back(where + " is missing");
            } else if (Placeholders(row[column]) != english) {
                faults.push_back(where + " has other placeholders than the English");
            }
        }
        if (row.size() > header.size()) {
            faults.push_back(fmt::format("{}: {} has cells past the header", file, row.front()));
        }
    }
    return faults;
}

class BuiltInTextsTest : public EngineTest {
protected:
    static Csv::Row Header() {
        const std::vector<Csv::Row> rows = Csv::Parse(Resources::ReadText(HeaderFile).value_or(""));
        return rows.empty() ? Csv::Row{} : rows.front();
    }
};

TEST_F(BuiltInTextsTest, EveryTableIsWhollyTranslated) {
    const Csv::Row header = Header();
    ASSERT_GE(header.size(), 3U);
    EXPECT_EQ(header[1], "English");
    for (const std::string& language : std::span(header).subspan(1)) {
        EXPECT_TRUE(ParseEnum<Localization::Language>(language)) << language << " is no language of the game";
    }

    const std::vector<std::string> files = Resources::List("Texts", ".csv");
    EXPECT_GT(files.size(), 10U);
    std::vector<std::string> faults;
    for (const std::string& file : files) {
        std::ranges::copy(Faults(file, Csv::Parse(Resources::ReadText(file).value_or("")), header),
                          std::back_inserter(faults));
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(BuiltInTextsTest, EachLanguageNamesAKnownCultureForNumbers) {
    const Csv::Row header = Header();
    ASSERT_FALSE(header.empty());
    for (const std::string& language : std::span(header).subspan(1)) {
        const std::string* culture = Terms::Find("Numerical", language);
        ASSERT_NE(culture, nullptr);
        EXPECT_TRUE(NumberStyle::ForCulture(*culture)) << language << ": " << *culture;
    }
}

/// A name as a title or a button shows it, without the signs of a cry or a question round it, in lower case.
std::string BareName(std::string text) {
    std::erase_if(text, [](char sign) { return sign == '!' || sign == '?'; });
    for (const std::string_view mark : {"¡", "¿"}) {
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
            text.erase(at, mark.size());
        }
    }
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string{} : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Where two texts name the same thing for the player, they give it the same name in every language: the events
// calendar's row and the challenge's own notice and leaderboard, the settings' button and their popup, the day's
// gift on its button and over its chest, Brusk's challenge wherever it is named, the berries in a level's tally. And a
// language that has its own word for a thing uses it everywhere, never another word beside it: the boosters, the
// freeze balls, the berries, the chest, the challenge, the village, more bubbles and none left; and French speaks to
// the player as "tu", never as "vous".
TEST_F(BuiltInTextsTest, OneThingHasOneNameInEveryLanguage) {
    Localization::CreateInstance(nullptr);
    const Csv::Row header = Header();
    ASSERT_GE(header.size(), 3U);
    const std::vector<std::pair<std::string, std::string>> sameNames{
        {"EventsCalendar_AreaChallenge", "AreaChallenge_Title"},
        {"AreaChallenge", "AreaChallenge_Title"},
        {"Settings_Title", "Collection_Settings"},
        {"DAILYGIFT_UNLOCK_1.8", "DailyGift_Title"},
        {"BrusksChallenge", "BrusksChallenge_Title"},
        {"AllLevelsCompletedPopup_Challenge", "BrusksChallenge_Title"},
        {"VillageTally_Berries", "RewardItem_BlimkberrySingle"}};
    for (const std::string& language : std::span(header).subspan(1)) {
        for (const auto& [one, other] : sameNames) {
            EXPECT_EQ(BareName(Localization::GetText(one, language)), BareName(Localization::GetText(other, language)))
                << one << " in " << language;
        }
    }

    const auto icase = std::regex::icase;
    std::multimap<std::string, std::regex> otherWords{
        {"German", std::regex("Verstärker")},
        {"German", std::regex("Frostkugel")},
        {"French", std::regex("booster", icase)},
        {"French", std::regex(R"(\b(vous|votre|vos)\b)", icase)},
        {"French", std::regex("boules gelées", icase)},
        {"French", std::regex("baies Blimk", icase)},
        {"French", std::regex("quête", icase)},
        // "Plus de" says both "more" and "no more": "encore" says the one, "plus aucun" the other.
        {"French", std::regex("^plus de (bulles|cœurs)", icase)},
        {"Italian", std::regex("booster", icase)},
        {"Italian", std::regex("scrigno", icase)},
        {"Italian", std::regex("bacche Blimk", icase)},
        {"Italian", std::regex(R"(\b(i|tuoi) Blimks\b)", icase)},
        {"Spanish", std::regex("pueblo", icase)},
        {"LATAM", std::regex(R"(pueblo|pueblito|\bmoras\b|guardarropa|armario)", icase)},
        {"Portuguese", std::regex("booster", icase)},
        {"Portuguese", std::regex("bolas congeladas", icase)},
        {"Portuguese", std::regex("frutinhas Blimk", icase)}};
    // Both kinds of Spanish leave out the same words.
    for (const char* language : {"Spanish", "LATAM"}) {
        for (const char* word : {"booster", "bolas heladas", "bayas Blimk", "desafío"}) {
            otherWords.emplace(language, std::regex(word, icase));
        }
    }
    std::vector<std::string> faults;
    for (const std::string& file : Resources::List("Texts", ".csv")) {
        for (const Csv::Row& row : Csv::Parse(Resources::ReadText(file).value_or(""))) {
            for (std::size_t column = 2; column < std::min(row.size(), header.size()); ++column) {
                const auto [first, last] = otherWords.equal_range(header[column]);
                if (std::any_of(first, last,
                                [&](const auto& word) { return std::regex_search(row[column], word.second); })) {
                    faults.push_back(fmt::format("{}: {} in {}", file, row.front(), header[column]));
                }
            }
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(BuiltInTextsTest, FindsEachKindOfFault) {
    const Csv::Row header{"Key", "English", "French"};
    const std::vector<Csv::Row> table = Csv::Parse(R"(Key,English,French
Short,Play
Empty,Play,
Lost,Level {0},Niveau
Renamed,Level {LevelID},Niveau {Level}
Untagged,<u>Terms</u>,Conditions
Unbroken,One\nTwo,Un deux
Unlinked,Ask %partners% now,Demande aux partenaires
Reordered,{0} of {1},{1} sur {0}
Fine,"Pop, pop!",Pop !
Spilled,Pop, pop!,Pop !
,ignored,)");
    EXPECT_EQ(Faults("T.csv", table, header),
              (std::vector<std::string>{"T.csv: Short in French is missing", "T.csv: Empty in French is missing",
                                        "T.csv: Lost in French has other placeholders than the English",
                                        "T.csv: Renamed in French has other placeholders than the English",
                                        "T.csv: Untagged in French has other placeholders than the English",
                                        "T.csv: Unbroken in French has other placeholders than the English",
                                        "T.csv: Unlinked in French has other placeholders than the English",
                                        "T.csv: Spilled has cells past the header"}));
    EXPECT_EQ(Faults("T.csv", Csv::Parse("Key,English,German\nA,a,b"), header),
              std::vector<std::string>{"T.csv: the header is not Texts/ApprovalLocalization.csv's"});
}

} // namespace
} // namespace Vektal
