/*
 * Reads the text of a recipe, one "key: value" setting a line, into a Recipe, and looks up values
 * in its schedules. Parse cuts each line at its colon, and the key decides how the value is read:
 * as words, as a schedule or as text that keeps its blanks. The helpers throw without knowing the
 * line, and Parse adds the line number to their message. At and Between then read a schedule for a
 * level, the first in steps and the second along a slope.
 */
#include "tools/Levels/Recipe.h"

#include "engine/Util/Strings.h"

#include <cmath>

namespace Vektal {

namespace {

using Words = std::vector<std::string>;

// Empty parts are dropped, so several blanks in a row count as one.
Words SplitWords(std::string_view text) {
    return Strings::Split(text, ' ', Strings::EmptyParts::Remove);
}

int Number(std::string_view text) {
    if (const auto number = Strings::ParseInt(text)) {
        return *number;
    }
    throw std::runtime_error(fmt::format("'{}' is not a whole number", text));
}

/// "31=3 45=4": from level 31 on 3, from 45 on 4.
std::map<int, int> ReadSchedule(const Words& words) {
    std::map<int, int> schedule;
    for (const std::string& word : words) {
        const Words parts = Strings::Split(word, '=');
        if (parts.size() != 2) {
            throw std::runtime_error(fmt::format("'{}' is not LEVEL=VALUE", word));
        }
        // The map sorts by level, so the entries may stand in any order; when a level is given
        // twice, the later value wins.
        schedule[Number(parts[0])] = Number(parts[1]);
    }
    return schedule;
}

/// The number after "name=" in one of the words, or the fallback.
int Setting(const Words& words, std::string_view name, int fallback) {
    for (const std::string& word : words) {
        // The equals sign must follow the name at once, so a longer word that merely begins with
        // the name is passed over. The first match wins.
        if (word.starts_with(name) && word.size() > name.size() && word[name.size()] == '=') {
            return Number(std::string_view(word).substr(name.size() + 1));
        }
    }
    return fallback;
}

} // namespace

int Recipe::At(const std::map<int, int>& schedule, int level) {
    // upper_bound finds the first entry past the level, so the one before it is in force. With
    // "31=3 45=4", level 44 gives 3, level 45 gives 4, and level 30, before any entry, gives 0.
    auto after = schedule.upper_bound(level);
    return after == schedule.begin() ? 0 : std::prev(after)->second;
}

// Unlike At, it slides from one entry to the next, holds the first value before the first entry
// and the last value after the last one. Only an empty schedule gives no value.
std::optional<int> Recipe::Between(const std::map<int, int>& schedule, int level) {
    if (schedule.empty()) {
        return std::nullopt;
    }
    const auto after = schedule.upper_bound(level);
    if (after == schedule.begin()) {
        return after->second;
    }
    const auto before = std::prev(after);
    if (after == schedule.end() || before->first == level) {
        return before->second;
    }
    // The cast keeps the fraction that whole division would lose. With "1=80 11=60", level 6 has a
    // share of 0.5 and gives 80 - 10 = 70.
    const double share = static_cast<double>(level - before->first) / (after->first - before->first);
    return static_cast<int>(std::lround(before->second + share * (after->second - before->second)));
}

Recipe Recipe::Parse(std::string_view text) {
    Recipe recipe;
    int number = 0;
    for (const std::string& raw : Strings::Split(text, '\n')) {
        // Counted before the skip below, so that comment lines count in the error messages too.
        ++number;
        const std::string line = Strings::Trim(raw);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        // Only the first colon divides the line; later ones belong to the value.
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            throw std::runtime_error(fmt::format("recipe line {}: there is no colon", number));
        }
        const std::string key = line.substr(0, colon);
        const std::string value = Strings::Trim(line.substr(colon + 1));
        const Words words = SplitWords(value);
        try {
            if (key == "levels") {
                const Words range = Strings::Split(value, '-');
                recipe.first = Number(range.at(0));
                recipe.last = Number(range.at(1));
            } else if (key == "families") {
                // Families add up over several lines, as do helpers, supers and rates, while a
                // second line of schemes, goals or bosses replaces the first.
                recipe.families.insert(recipe.families.end(), words.begin(), words.end());
            } else if (key == "helpers") {
                recipe.helpers.insert(recipe.helpers.end(), words.begin(), words.end());
            } else if (key == "schemes") {
                recipe.schemes = words;
            } else if (key == "palette") {
                // The blanks only make the line readable: "a b c" is kept as "abc".
                recipe.palette = fmt::format("{}", fmt::join(words, ""));
            } else if (key == "colors") {
                recipe.colors = ReadSchedule(words);
            } else if (key == "rows") {
                recipe.rows = ReadSchedule(words);
            } else if (key == "waves") {
                recipe.waves = ReadSchedule(words);
            } else if (key == "goals") {
                recipe.goals = words;
            } else if (key == "bosses") {
                recipe.bosses = words;
            } else if (key == "supers") {
                // Split at commas, not blanks, so that one entry may hold several words.
                for (const std::string& super : Strings::Split(value, ',')) {
                    recipe.supers.push_back(Strings::Trim(super));
                }
            } else if (key == "last-super-from") {
                recipe.lastSuperFrom = Number(value);
            } else if (key == "counter-attack") {
                const auto blank = value.find(' ');
                // Only the first blank divides: "45 a b" gives 45 and "a b".
                recipe.counterAttacks.push_back({Number(value.substr(0, blank)), value.substr(blank + 1)});
            } else if (key == "ramp") {
                recipe.ramp = ReadSchedule(words);
            } else if (key == "spare") {
                recipe.spare = ReadSchedule(words);
            } else if (key == "rates") {
                std::ranges::transform(words, std::back_inserter(recipe.rates), Number);
            } else if (key == "variants") {
                for (const std::string& word : words) {
                    // The key is a single character and the number starts at the third: "b=40"
                    // stores 40 under 'b'.
                    recipe.variants[word.at(0)] = Number(word.substr(2));
                }
            } else if (key == "mechanic") {
                if (words.size() < 3) {
                    throw std::runtime_error("a mechanic needs a level, a placement and a legend");
                }
                // The legend is cut from the value, not joined from the words, so its own blanks
                // survive. In "12 top x y" the placement starts at 3, and 3 + 3 + 1 = 7 is where
                // "x y" begins.
                const auto legend = value.find(words[1]) + words[1].size() + 1;
                recipe.mechanics.push_back({Number(words[0]), words[1], value.substr(legend)});
            } else if (key == "endless" || key == "minimap") {
                (key == "endless" ? recipe.endless : recipe.minimap)
                    .push_back({words.at(0), Number(words.at(1)), Setting(words, "colors", 4),
                                Setting(words, "rows", 8), Setting(words, "rate", 50)});
            } else {
                throw std::runtime_error(fmt::format("there is no setting '{}'", key));
            }
        } catch (const std::out_of_range&) {
            // Thrown by at() or substr() when a value is too short. It is not a runtime_error, so
            // the handler below would not catch it.
            throw std::runtime_error(fmt::format("recipe line {}: something is missing", number));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("recipe line {}: {}", number, error.what()));
        }
    }
    // Checked after the last line, since lists may be spread over several. Schedules, helpers,
    // variants and mechanics may be left out.
    if (recipe.families.empty() || recipe.schemes.empty() || recipe.palette.empty() || recipe.goals.size() != 10 ||
        recipe.rates.size() != 10 || recipe.bosses.empty() || recipe.supers.empty()) {
        throw std::runtime_error(
            "the recipe needs families, schemes, a palette, ten goals, ten rates, bosses and supers");
    }
    return recipe;
}

} // namespace Vektal
