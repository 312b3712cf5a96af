/*
 * Checks the quest content that ships with the game, not the code that runs it. The first test
 * goes through the built-in table and its texts, the second compares that table with the one meant
 * for download, and the third feeds made-up texts to DescribeQuest to fix how a goal is written
 * into a description.
 */
#include "Blimks/Quests/QuestCards.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/JsonRecord.h"
#include "services/Catalogues/QuestDatabase.h"
#include "services/Encryption/Encryption.h"
#include "tests/Support/EngineTest.h"

#include <regex>
#include <set>

namespace Vektal {

namespace {

using QuestContent = EngineTest;

/// The types that something in the game reports.
const std::set<QuestType> Published = {
    QuestType::collectItem,      QuestType::useSuper,         QuestType::beatLevel,         QuestType::popAnyBubble,
    QuestType::popRedBubble,     QuestType::popBlueBubble,    QuestType::popGreenBubble,    QuestType::popYellowBubble,
    QuestType::popPurpleBubble,  QuestType::useDragonFly,     QuestType::useExtraBubbles,   QuestType::useAimLine,
    QuestType::useRainbowBubble, QuestType::useVerticalClear, QuestType::useHorizontalZap,  QuestType::usePaintBucket,
    QuestType::backToBack,       QuestType::beatBossLevel,    QuestType::connectToFacebook, QuestType::visitFriend,
    QuestType::placeDecoration,  QuestType::openChest,        QuestType::blimkRequest,      QuestType::watchAd};

TEST_F(QuestContent, TheBuiltInQuestsCanAllBeDoneAndSayTheirGoal) {
    const auto* table = Resources::Load<QuestDatabase>("Catalogues/QuestDatabase");
    ASSERT_NE(table, nullptr);
    const QuestDatabase::Table& rows = table->GetTable("CONTROL");
    std::set<QuestType> types;
    std::set<QuestDifficulty> difficulties;
    // Matches a number of at least two digits, with one space allowed inside: "10" and "1 000"
    // match, "3" does not. DescribeQuest replaces only such a number, so a description without one
    // could not show the goal of its row.
    const std::regex number("([0-9]){1,}( )?([0-9]){1,}");
    for (const auto& [id, row] : rows) {
        EXPECT_TRUE(Published.contains(row.questType)) << id;
        EXPECT_GE(row.goalAmount, 2) << id << ": the descriptions count in the plural";
        EXPECT_TRUE(Localization::HasTextId(row.titleLocalizationId)) << id;
        EXPECT_TRUE(std::regex_search(Localization::GetText(row.descriptionLocalizationId), number)) << id;
        EXPECT_EQ(DescribeQuest(row).find(Localization::ConvertInt(row.goalAmount)) != std::string::npos, true) << id;
        types.insert(row.questType);
        difficulties.insert(row.questDifficulty);
    }
    // Three active quests have three different types and a swap brings in yet another, so fewer
    // than four types would leave nothing to swap to.
    EXPECT_GE(types.size(), 4);
    EXPECT_EQ(difficulties.size(), 3);
}

TEST_F(QuestContent, TheServedQuestTableIsTheBuiltInOne) {
    QuestDatabase served;
    // The table lies in the folder as plain JSON, while LoadFromJsonString expects encrypted text,
    // so it is encrypted here first.
    ASSERT_TRUE(served.LoadFromJsonString(
        Encryption::Encrypt(Files::Read(Resources::ShareFolder() / "content/tables/QuestDatabaseV2.json").value())));
    const auto* builtIn = Resources::Load<QuestDatabase>("Catalogues/QuestDatabase");
    const auto& servedRows = served.GetTable("CONTROL");
    const auto& builtInRows = builtIn->GetTable("CONTROL");
    // Equal sizes, together with finding every built-in row below, rule out extra rows in the
    // served table.
    ASSERT_EQ(servedRows.size(), builtInRows.size());
    for (const auto& [id, row] : builtInRows) {
        const QuestData* copy = served.GetQuestData(id, "CONTROL");
        ASSERT_NE(copy, nullptr) << id;
        // Comparing the JSON of both rows covers the recorded fields at once and prints both
        // versions on a failure.
        EXPECT_EQ(ToJson(*copy), ToJson(row)) << id;
    }
}

TEST_F(QuestContent, TheGoalTakesThePlaceOfTheFirstLongNumber) {
    struct Case {
        std::string text;
        int goal;
        std::string expected;
    };
    // "1 000" counts as one number and becomes "1,200", while the later 20 stays. The 3 in "Win 3
    // levels" is too short to be replaced, even though the goal is 7. The goal itself may be
    // short, as 10 turning into 3 shows.
    const std::vector<Case> cases = {
        {"Pop 150 red bubbles", 75, "Pop 75 red bubbles"},
        {"Pop 1 000 bubbles, then 20 more", 1200, "Pop 1,200 bubbles, then 20 more"},
        {"Win 3 levels", 7, "Win 3 levels"},
        {"Win 10 levels", 3, "Win 3 levels"},
    };
    std::string csv = "Key,English\n";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The text is quoted because one of the cases contains a comma, which would otherwise
        // split it into two columns.
        csv += fmt::format("QuestTest_{},\"{}\"\n", i, cases[i].text);
    }
    Resources::AddText("Texts/QuestTest.csv", csv);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const QuestData quest{.goalAmount = cases[i].goal, .descriptionLocalizationId = fmt::format("QuestTest_{}", i)};
        EXPECT_EQ(DescribeQuest(quest), cases[i].expected) << cases[i].text;
    }
}

} // namespace

} // namespace Vektal
