/*
 * Checks how a recipe is parsed and what levels the generator lays out from it. The generator
 * tests use the recipe in the source tree, so the level numbers in them depend on its contents.
 * They call Saga with a level, a variant and an attempt, then read the generated text back: the
 * legend tells which letters stand for a kind, and the rows tell where those letters are.
 */
#include "tools/Levels/Generator.h"
#include "engine/Util/Strings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace Vektal {
namespace {

Recipe ShippedRecipe() {
    std::ifstream file(std::string(BLIMKS_SOURCE_DIR) + "/tools/Levels/recipe.txt");
    // The whole file is read into a string because Parse takes text. A file that does not open
    // gives an empty one.
    std::stringstream text;
    text << file.rdbuf();
    return Recipe::Parse(text.str());
}

/// The rows of a level file, without its settings and legend.
std::vector<std::string> RowsOf(const std::string& text) {
    std::vector<std::string> rows;
    for (const std::string& line : Strings::Split(text, '\n', Strings::EmptyParts::Remove)) {
        // Settings have a colon, legend lines have " = " and comments start with a hash, so what
        // is left is board rows. The leading blank of a shifted row is kept, as callers tell odd
        // rows by it.
        if (line.find(':') == std::string::npos && line.find(" = ") == std::string::npos && !line.starts_with('#')) {
            rows.push_back(line);
        }
    }
    return rows;
}

TEST(RecipeTest, RefusesWhatItCannotRead) {
    const std::string complete =
        "families: heart ring\nschemes: rings\npalette: R G B\nbosses: BossSkarn\n"
        "supers: North, V Split\ngoals: clear clear rescue clear clear clear rescue clear clear boss\n"
        "rates: 80 75 70 60 55 20 75 65 55 60\n";
    const Recipe recipe = Recipe::Parse(complete + "colors: 31=3 45=4\nmechanic: 41 overlay {c} + Fog\n");
    EXPECT_EQ(recipe.supers, (std::vector<std::string>{"North", "V Split"}));
    // An entry holds from its level until the next one, so level 44 still has the 3 set at 31, and
    // 45 is the first with 4.
    EXPECT_EQ(Recipe::At(recipe.colors, 44), 3);
    EXPECT_EQ(Recipe::At(recipe.colors, 45), 4);
    EXPECT_EQ(recipe.mechanics.at(0).legend, "{c} + Fog");

    // The first four add one bad line to a recipe that parses: an unknown key, a missing colon, a
    // level without a value and a mechanic without a legend. The last one lacks the other required
    // settings.
    for (const std::string& faulty :
         {complete + "colours: 31=3\n", complete + "colors 31=3\n", complete + "colors: 31\n",
          complete + "mechanic: 41 accent\n", std::string("families: heart\n")}) {
        EXPECT_THROW(Recipe::Parse(faulty), std::runtime_error) << faulty;
    }
}

TEST(GeneratorTest, LaysOutEveryLevelTheSameWayTwiceMirroredAndWithNeighboursApart) {
    const Generator generator(ShippedRecipe());
    const Recipe& recipe = generator.GetRecipe();
    std::set<std::string> families;
    std::set<std::string> modes;
    for (int level = recipe.first; level <= recipe.last; ++level) {
        const LevelPlan plan = generator.Saga(level, 0, 0);
        ASSERT_EQ(plan.text, generator.Saga(level, 0, 0).text) << level;
        EXPECT_NE(plan.family, generator.FamilyOf(level + 1)) << level;
        families.insert(plan.family);
        for (const std::string& line : Strings::Split(plan.text, '\n')) {
            if (line.starts_with("mode: ")) {
                modes.insert(line.substr(6));
            }
        }
        // Goals repeat every ten levels: 10 and 20 are bosses, 13 and 17 are rescues, and 14 is a
        // clear.
        EXPECT_EQ(plan.goal, level % 10 == 0 ? "boss" : level % 10 == 3 || level % 10 == 7 ? "rescue" : "clear");
        for (const std::string& row : RowsOf(plan.text)) {
            // Even rows have eleven cells and odd ones ten, shifted by a blank; what is filled is mirrored.
            const std::string cells = Strings::Replace(row, " ", "");
            ASSERT_EQ(cells.size(), row.starts_with(' ') ? 10U : 11U) << plan.name << ": " << row;
            for (std::size_t col = 0; col < cells.size(); ++col) {
                // Only filled against empty is compared, so the bubbles in two mirrored cells may
                // differ. In a row of eleven, column 0 pairs with 10 and column 5 with itself.
                EXPECT_EQ(cells[col] == '.', cells[cells.size() - 1 - col] == '.') << plan.name << ": " << row;
            }
        }
        for (int variant = 1; variant < 3; ++variant) {
            // Less than the previous rate plus one allows equal whole rates, so a variant may
            // repeat a rate but not raise it.
            EXPECT_LT(generator.Saga(level, variant, 0).targetRate,
                      generator.Saga(level, variant - 1, 0).targetRate + 1);
        }
    }
    EXPECT_GE(families.size(), 25U);
    EXPECT_EQ(modes, (std::set<std::string>{"BossKravik", "BossSkarn", "BossVorrask", "RescueBlimk"}));
}

TEST(GeneratorTest, AHarderVariantHasMoreObstaclesAndFewerHelpers) {
    const Generator generator(ShippedRecipe());
    // The bubbles of a kind on the board, which the legend names by a letter.
    const auto count = [&](int level, int variant, std::string_view kind) {
        const std::string text = generator.Saga(level, variant, 0).text;
        std::string letters;
        for (const std::string& line : Strings::Split(text, '\n')) {
            // A legend line has one letter, then " = " and its bubbles, as in "s = Spike". All
            // letters whose line contains the kind are collected, so combinations with other
            // bubbles count too.
            if (line.size() > 4 && line[1] == ' ' && line.substr(2, 2) == "= " && Strings::Contains(line, kind)) {
                letters += line[0];
            }
        }
        int found = 0;
        for (const std::string& row : RowsOf(text)) {
            found += static_cast<int>(
                std::ranges::count_if(row, [&](char cell) { return letters.find(cell) != std::string::npos; }));
        }
        return found;
    };
    // Spikes stand in the way; Plus bubbles give shots back. Both play alone in these levels.
    EXPECT_LT(count(32, 0, "Spike"), count(32, 1, "Spike"));
    EXPECT_LT(count(32, 1, "Spike"), count(32, 2, "Spike"));
    EXPECT_GT(count(62, 0, "Plus"), count(62, 1, "Plus"));
    EXPECT_GT(count(62, 1, "Plus"), count(62, 2, "Plus"));
    // The hardest variant has the fewest helpers but must still have some.
    EXPECT_GT(count(62, 2, "Plus"), 0);

    // A hard level and the variants hang from full rows; an easy level does not.
    const auto fullRows = [&](int level, int variant) {
        int full = 0;
        for (const std::string& row : RowsOf(generator.Saga(level, variant, 0).text)) {
            // A dot is an empty cell, so a row without one is full.
            full += Strings::Contains(row, ".") ? 0 : 1;
        }
        return full;
    };
    EXPECT_GE(fullRows(56, 0), 2);
    EXPECT_GE(fullRows(57, 1), 1);
    EXPECT_GE(fullRows(57, 2), 2);
}

TEST(GeneratorTest, TheLastSuperComesLateAndThenAllTakeTurns) {
    const Generator generator(ShippedRecipe());
    const auto superOf = [&](int level) {
        const std::string text = generator.Saga(level, 0, 0).text;
        const auto start = text.find("super: ");
        // The cut ends before the line break, which leaves the whole setting, such as "super:
        // Bomb".
        return text.substr(start, text.find('\n', start) - start);
    };
    std::set<std::string> before;
    std::set<std::string> after;
    for (int level = 31; level < 45; ++level) {
        before.insert(superOf(level));
    }
    EXPECT_EQ(superOf(45), "super: Bounce");
    for (int level = 45; level < 49; ++level) {
        after.insert(superOf(level));
    }
    EXPECT_EQ(before, (std::set<std::string>{"super: Bomb", "super: North", "super: V Split"}));
    // Four levels with four different supers mean that each super had exactly one turn.
    EXPECT_EQ(after.size(), 4U);
}

TEST(GeneratorTest, AnotherAttemptIsAnotherLayoutAndTheLastHasNoMechanics) {
    const Generator generator(ShippedRecipe());
    EXPECT_NE(generator.Saga(57, 0, 0).text, generator.Saga(57, 0, 1).text);
    // Attempts count from zero, so the last one is Attempts - 1. The search covers the legend as
    // well as the rows, so the kind may not even be defined.
    const std::string last = generator.Saga(57, 0, Generator::Attempts - 1).text;
    EXPECT_EQ(Strings::Contains(last, "Spike"), false) << last;
}

} // namespace
} // namespace Vektal
