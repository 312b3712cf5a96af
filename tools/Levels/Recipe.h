#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vektal {

/// The short text from which the generated levels are made: shapes, colours, goals, mechanics and aims.
struct Recipe {
    struct Mechanic {
        int from = 0;
        /// accent, overlay, band or pair.
        std::string placement;
        /// In the notation of a level file; a pair holds both cells' legends, split by " | ".
        std::string legend;
    };
    struct CounterAttack {
        int from = 0;
        std::string settings;
    };
    struct Playlist {
        std::string name;
        int count = 0;
        int colors = 4;
        int rows = 8;
        int rate = 50;
    };

    /// Throws `std::runtime_error` with the line at fault.
    static Recipe Parse(std::string_view text);

    /// The value of a schedule such as `colors` at that level.
    static int At(const std::map<int, int>& schedule, int level);
    /// The value of a schedule such as `ramp` at that level, straight between its points and held beyond them; none
    /// for an empty schedule.
    static std::optional<int> Between(const std::map<int, int>& schedule, int level);

    int first = 31;
    int last = 500;
    std::vector<std::string> families;
    std::vector<std::string> schemes;
    std::string palette;
    std::map<int, int> colors;
    std::map<int, int> rows;
    std::map<int, int> waves;
    std::vector<std::string> goals;
    std::vector<std::string> bosses;
    std::vector<std::string> supers;
    /// The level at which the last of the supers first comes; before it the others take turns. 0: all from the start.
    int lastSuperFrom = 0;
    std::vector<CounterAttack> counterAttacks;
    std::vector<int> rates;
    /// The bot's win rate that each hand-made level aims for, by level, unless the map marks it hard; empty: they keep
    /// the shots that they are written with.
    std::map<int, int> ramp;
    /// Shots that a level on the ramp gives beyond those that its rate needs, by level: the bot aims better than a
    /// newcomer does.
    std::map<int, int> spare;
    std::map<char, int> variants;
    std::vector<Mechanic> mechanics;
    /// Kinds of bubble that help the player, of which a harder variant has fewer rather than more.
    std::vector<std::string> helpers;
    std::vector<Playlist> endless;
    /// The levels of the minimap events, laid out as a playlist's are and written as text beside the saga's.
    std::vector<Playlist> minimap;
};

} // namespace Vektal
