#include "app/GameOptions.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/TemporaryFolder.h"
#include "engine/Util/Json.h"
#include "tests/Driver/Driver.h"

#include <gmock/gmock.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace Vektal {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// A profile whose game knows one quest and one decoration more than the shipped catalogues: the quest in the built-in
/// table and in the one that the stand-in serves, open from `questLevel` on and of a type that the week also draws,
/// and the decoration in a location that opens far later.
class ExtendedCatalogues {
public:
    explicit ExtendedCatalogues(int questLevel) {
        const fs::path share = Resources::ShareFolder();
        const fs::path catalogues = Resources() / "Catalogues";
        WriteFile(catalogues / "QuestDatabase.asset.yaml",
                  ReadFile(share / "Resources/Catalogues/QuestDatabase.asset.yaml") +
                      fmt::format("  - {{ id: popAnyBubble_streams, cohort: CONTROL, questType: popAnyBubble, "
                                  "questGroup: gameplay, questDifficulty: hard, goalAmount: 5000, requiredLevel: {},\n"
                                  "      titleLocalizationId: Quest_PopBubbles_Title, "
                                  "descriptionLocalizationId: Quest_PopBubbles_Description }}\n",
                                  questLevel));
        Json served = ParseJson(ReadFile(share / "content/tables/QuestDatabaseV2.json")).value();
        Json row = served.at(0);
        row["id"] = "popAnyBubble_streams";
        row["goalAmount"] = 5000;
        row["questDifficulty"] = 2;
        row["requiredLevel"] = questLevel;
        served.push_back(row);
        WriteFile(Profile() / "data/StandIns/content/tables/QuestDatabaseV2.json", served.dump(2));
        WriteFile(catalogues / "NpcDatabase.asset.yaml",
                  ReadFile(share / "Resources/Catalogues/NpcDatabase.asset.yaml") +
                      "  - id: MoonStreamsDecor\n"
                      "    nameLocalizationId: Npc_MoonCometRock\n"
                      "    npcUnlockLocation: moonLocation\n"
                      "    npcThemeType: nightTheme\n"
                      "    tileSize: [3, 2]\n"
                      "    price: 1400\n"
                      "    levelUnlock: 497\n"
                      "    sortingIndex: 11\n"
                      "    modelData: { usePrefab: true }\n");
    }

    [[nodiscard]] fs::path Resources() const { return m_folder.Path() / "resources"; }
    [[nodiscard]] fs::path Profile() const { return m_folder.Path() / "profile"; }

private:
    TemporaryFolder m_folder;
};

/// Plays a script, or a journey's file, with the seed of every journey, on the shipped catalogues or on extended ones:
/// what it printed, and what failed.
std::string Play(const std::string& script, const ExtendedCatalogues* extended, const fs::path& output,
                 const std::optional<fs::path>& file = std::nullopt) {
    std::ostringstream printed;
    Driver::Options options{.scene = GameOptions().scene, .outputFolder = output};
    if (extended != nullptr) {
        options.engine.UseProfile(extended->Profile());
        options.engine.extraResourceFolders.push_back(extended->Resources());
    }
    try {
        Driver driver(options, printed);
        if (file) {
            driver.RunFile(*file);
        } else {
            std::istringstream lines(script);
            driver.RunScript(lines, "streams");
        }
        driver.Finish();
    } catch (const DriverError& error) {
        return printed.str() + "failed: " + error.what();
    }
    return printed.str();
}

/// How long the village's walkers walk around the chest, in seconds: long enough for each of them to set off again.
constexpr double Walk = 8;

fs::path Output(const std::string& name) {
    return Resources::ShareFolder().parent_path() / "journeys" / name;
}

// What one feature draws moves nothing that another draws: a quest row more changes the quests drawn, and five
// characters walking for a while longer before the chest change how often the walkers draw; neither moves the chest
// rolled after them, nor the queue and the board of the level played next. Each run waits as long in all, so that the
// level starts at the same moment of the clock, whose millisecond seeds it.
TEST(RandomStreams, WhatOneFeatureDrawsMovesNoOtherFeaturesDraws) {
    const auto script = [](double beforeTheChest) {
        return fmt::format(R"(include {}
set tutorial-step 28
set record.level 30
tap Pulse/Play
wait-scene Collection
wait-until collection.state Idle
print quests.ids
place Velvina 30 8
place BruskBlimk 34 5
place QuilloBlimk 32 12
place TumbelBlimk 36 10
place SprigBlimk 28 4
wait {}
chest Gold
wait-until popup RewardSequencePopup
tap Tap
wait-until popup none
print record.coins
print record.berries
wait {}
level 31
print queue
board
)",
                           (Resources::ShareFolder() / "tests/Journeys/Steps/EnterVillageTitle.journey").string(),
                           beforeTheChest, Walk - beforeTheChest);
    };
    const ExtendedCatalogues extended(0);
    // The quests drawn, and every other line printed.
    const auto lines = [](const std::string& printed, bool quests) {
        std::vector<std::string> kept;
        std::istringstream stream(printed);
        for (std::string line; std::getline(stream, line);) {
            if (line.starts_with("quests.ids") == quests) {
                kept.push_back(line);
            }
        }
        return kept;
    };
    const std::string shipped = Play(script(0.5), nullptr, Output("RandomStreamsShipped"));
    const std::string more = Play(script(0.5), &extended, Output("RandomStreamsExtended"));
    const std::string walked = Play(script(Walk - 0.5), nullptr, Output("RandomStreamsWalked"));
    ASSERT_THAT(shipped, testing::HasSubstr("queue ")) << shipped;
    // The row more took part in the quests' draw: else nothing here would show that it moves no other draw.
    EXPECT_NE(lines(more, true), lines(shipped, true)) << "shipped:\n" << shipped << "extended:\n" << more;
    EXPECT_EQ(lines(more, false), lines(shipped, false)) << "shipped:\n" << shipped << "extended:\n" << more;
    EXPECT_EQ(walked, shipped) << "walked longer:\n" << walked;
}

// The player's week keeps every number that it records with a decoration more, and a quest more that opens with the
// week's last level, so that the quests drawn and the chests rolled after it draw among one row more.
TEST(RandomStreams, ThePlayersWeekKeepsItsNumbersWithARowMoreInTheCatalogues) {
    const ExtendedCatalogues extended(99);
    const std::string printed = Play({}, &extended, Output("PlayersWeekExtended"),
                                     Resources::ShareFolder() / "tests/Journeys/PlayersWeek.journey");
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("failed: "))) << printed;
}

} // namespace
} // namespace Vektal
