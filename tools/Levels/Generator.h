#pragma once

#include "tools/Levels/Recipe.h"

namespace Vektal {

/// A level as laid out, before the bot has measured it.
struct LevelPlan {
    /// The file's name without its extension, such as "level_41_b".
    std::string name;
    /// A level file without its shots and win rate.
    std::string text;
    /// clear, rescue or boss.
    std::string goal;
    std::string family;
    /// The bot's win rate in percent that the shots are chosen for.
    int targetRate = 50;
};

/// Lays levels out from a recipe. The same recipe, level and attempt always give the same text; a later attempt is
/// another layout of the same plan, for when the bot finds an earlier one unfit.
class Generator {
public:
    static constexpr int Attempts = 8;

    explicit Generator(Recipe recipe) : m_recipe(std::move(recipe)) {}

    /// `variant` 0 is the level itself, 1 its "_b" and 2 its "_c".
    [[nodiscard]] LevelPlan Saga(int level, int variant, int attempt) const;
    /// Level `index`, from 1, of an endless playlist.
    [[nodiscard]] LevelPlan Endless(const Recipe::Playlist& playlist, int index, int attempt) const;
    /// The shape family of a saga level.
    [[nodiscard]] const std::string& FamilyOf(int level) const;
    [[nodiscard]] const Recipe& GetRecipe() const { return m_recipe; }

private:
    struct Design;
    [[nodiscard]] LevelPlan Lay(const Design& design) const;

    Recipe m_recipe;
};

} // namespace Vektal
