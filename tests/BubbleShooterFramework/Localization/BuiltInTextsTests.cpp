#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Csv.h"
#include "engine/Util/Format.h"
#include "tests/Support/EngineTest.h"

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

// Where two tables name the same thing for the player, they give it the same name in every language: the events
// calendar's row and the challenge's own notice and leaderboard. And a language that has its own word for the
// boosters uses it everywhere, never the other word beside it.
TEST_F(BuiltInTextsTest, OneThingHasOneNameInEveryLanguage) {
    Localization::CreateInstance(nullptr);
    const Csv::Row header = Header();
    ASSERT_GE(header.size(), 3U);
    const std::vector<std::pair<std::string, std::string>> sameNames{
        {"EventsCalendar_AreaChallenge", "AreaChallenge_Title"}, {"AreaChallenge", "AreaChallenge_Title"}};
    for (const std::string& language : std::span(header).subspan(1)) {
        for (const auto& [one, other] : sameNames) {
            EXPECT_EQ(Localization::GetText(one, language), Localization::GetText(other, language))
                << one << " in " << language;
        }
    }

    const std::map<std::string, std::regex> otherWords{{"German", std::regex("Verstärker")},
                                                       {"French", std::regex("booster", std::regex::icase)},
                                                       {"Italian", std::regex("booster", std::regex::icase)},
                                                       {"Spanish", std::regex("booster", std::regex::icase)},
                                                       {"LATAM", std::regex("booster", std::regex::icase)},
                                                       {"Portuguese", std::regex("booster", std::regex::icase)}};
    std::vector<std::string> faults;
    for (const std::string& file : Resources::List("Texts", ".csv")) {
        for (const Csv::Row& row : Csv::Parse(Resources::ReadText(file).value_or(""))) {
            for (std::size_t column = 2; column < std::min(row.size(), header.size()); ++column) {
                const auto word = otherWords.find(header[column]);
                if (word != otherWords.end() && std::regex_search(row[column], word->second)) {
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
