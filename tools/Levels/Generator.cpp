/*
 * Turns a recipe into the text of level files. Saga, for numbered levels, and Endless, for
 * playlists, settle the choices in a Design; Lay then cuts the shape into a Grid, ties loose parts
 * to the ceiling, places the goal's bubbles before the mechanics, and writes settings, legend and
 * rows. What looks random comes from hashes of the seed, so the same arguments give the same text,
 * while another attempt changes the seed. Shape and colour depend on the distance from the middle,
 * which keeps the two halves alike.
 */
#include "tools/Levels/Generator.h"

#include "engine/Util/Strings.h"

#include <numbers>

namespace Vektal {

namespace {

constexpr int Columns = 11;
// The X of column 5 on an even row, where X runs from 0 to 10. Odd rows run from 0.5 to 9.5 and so
// share this middle.
constexpr float Middle = 5;
/// A step through the families that shares no factor with their count, so that neighbours always differ.
constexpr int FamilyStep = 7;
/// Levels for which a new mechanic plays alone.
constexpr int LevelsAlone = 4;
/// Rows of a boss's wave, and those of it that hold bubbles.
constexpr int WaveRows = 10;
// The four rows left empty keep one wave from touching the next, so each must hang from its own
// ceiling.
constexpr int FilledWaveRows = 6;
constexpr int SuperBubbles = 30;
/// Letters that a legend may take: neither colours nor randomizers.
constexpr std::string_view LegendLetters = "abcdefghijklmnopqsuvwxzACDEFHIJKLMNOQSUVWXZ";

// The SplitMix64 step. Its additions, shifts and odd multipliers can each be undone, so two
// different inputs never give the same output.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// Folds in one value at a time, so their order matters: level 3 with variant 1 is not mixed like
// level 1 with variant 3.
std::uint64_t Hash(std::initializer_list<std::uint64_t> values) {
    std::uint64_t hash = 0;
    for (const std::uint64_t value : values) {
        hash = Mix(hash ^ value);
    }
    return hash;
}

// Empty cells get a colour too, so one that is switched on later already has it. When the rows are
// written, a legend takes the place of the plain colour.
struct Cell {
    bool on = false;
    /// An index into the level's colours.
    int color = 0;
    /// A bubble other than a plain one, in the notation of a level file.
    std::string legend;
};

/// A board as it is being laid out: odd rows have ten cells and sit half a cell to the right.
class Grid {
public:
    // Odd rows also get eleven slots, so Index needs no parity; their last slot stays unused.
    explicit Grid(int rows) : m_rows(rows), m_cells(static_cast<std::size_t>(rows) * Columns) {}

    [[nodiscard]] int Rows() const { return m_rows; }
    static int ColumnsOf(int row) { return row % 2 == 0 ? Columns : Columns - 1; }
    static float X(int row, int col) { return static_cast<float>(col) + (row % 2 == 0 ? 0.0f : 0.5f); }
    /// The cell on the other side of the middle.
    static int Mirror(int row, int col) { return ColumnsOf(row) - 1 - col; }
    [[nodiscard]] bool Inside(int row, int col) const {
        return row >= 0 && row < m_rows && col >= 0 && col < ColumnsOf(row);
    }
    // Only the flat index is checked: column 10 of an odd row is the unused slot and does not
    // throw. A doubtful column has to be tested with Inside.
    Cell& At(int row, int col) { return m_cells.at(static_cast<std::size_t>(row) * Columns + col); }
    [[nodiscard]] const Cell& At(int row, int col) const {
        return m_cells.at(static_cast<std::size_t>(row) * Columns + col);
    }
    [[nodiscard]] bool On(int row, int col) const { return Inside(row, col) && At(row, col).on; }

    [[nodiscard]] std::vector<std::pair<int, int>> Neighbors(int row, int col) const {
        // The half-cell shift decides which two cells above and below touch. Row 2, column 5
        // touches columns 4 and 5 of rows 1 and 3, while row 1, column 4 touches columns 4 and 5
        // of rows 0 and 2.
        const int shift = row % 2 == 0 ? -1 : 0;
        std::vector<std::pair<int, int>> all{{row, col - 1},         {row, col + 1},
                                             {row - 1, col + shift}, {row - 1, col + shift + 1},
                                             {row + 1, col + shift}, {row + 1, col + shift + 1}};
        std::erase_if(all, [&](const auto& cell) { return !Inside(cell.first, cell.second); });
        return all;
    }

    /// The occupied cells that hang from one of the given rows, through others.
    [[nodiscard]] std::vector<char> Held(const std::vector<int>& ceilings) const {
        // A flood fill from the occupied cells of the ceilings. The result has one flag for each
        // slot, to be read through Index; empty cells stay 0.
        std::vector<char> held(m_cells.size());
        std::vector<std::pair<int, int>> open;
        for (const int row : ceilings) {
            for (int col = 0; col < ColumnsOf(row); ++col) {
                if (On(row, col)) {
                    held[Index(row, col)] = 1;
                    open.emplace_back(row, col);
                }
            }
        }
        while (!open.empty()) {
            const auto [row, col] = open.back();
            open.pop_back();
            for (const auto& [nextRow, nextCol] : Neighbors(row, col)) {
                if (On(nextRow, nextCol) && held[Index(nextRow, nextCol)] == 0) {
                    // Marked when it is put on the list and not when it is taken off, so no cell
                    // enters twice and the walk ends.
                    held[Index(nextRow, nextCol)] = 1;
                    open.emplace_back(nextRow, nextCol);
                }
            }
        }
        return held;
    }
    [[nodiscard]] static std::size_t Index(int row, int col) { return static_cast<std::size_t>(row) * Columns + col; }

private:
    int m_rows;
    std::vector<Cell> m_cells;
};

/// Whether a family's shape covers the point `a` from the middle (0 to 1, mirrored) and `v` down (0 to 1).
bool Covers(std::string_view family, float a, float v) {
    const auto near = [](float value, float target, float width) { return std::abs(value - target) <= width; };
    // Distance from the centre with the height stretched: the top and bottom rows are at least 0.8
    // away, even in the middle.
    const float radius = std::hypot(a, (v - 0.5f) * 1.6f);
    if (family == "heart") {
        const float x = a * 1.3f;
        // Turned round, since `v` grows downwards and the curve's lobes lie at positive y. At v =
        // 0 this is 1.43, above the whole curve, so the ceiling row stays empty and the heart
        // needs stems or a lid.
        const float y = (0.55f - v) * 2.6f;
        const float lobe = x * x + y * y - 1;
        return lobe * lobe * lobe - x * x * y * y * y <= 0;
    }
    if (family == "ring") {
        return (radius >= 0.5f && radius <= 0.98f) || v < 0.12f;
    }
    if (family == "diamond") {
        // At v = 0 this leaves `a` up to 0.1, so the top row holds one cell, and the rest hangs
        // from it.
        return a + std::abs(v - 0.5f) * 1.8f <= 1;
    }
    if (family == "funnel") {
        return a <= 1.05f - v * 0.85f;
    }
    if (family == "chandelier") {
        return (v < 0.14f) || (a < 0.09f && v < 0.5f) || (near(a, 0.62f, 0.09f) && v < 0.4f) ||
               std::hypot(a, v - 0.7f) < 0.3f || std::hypot(a - 0.62f, v - 0.55f) < 0.25f;
    }
    if (family == "arch") {
        return v < 0.3f || a > 0.62f || (v > 0.75f && a > 0.3f);
    }
    if (family == "bowl") {
        return v < 0.22f || (a > 0.72f && v < 0.85f) || (v > 0.72f && a < 0.85f && v < 0.95f);
    }
    if (family == "butterfly") {
        return (a < 0.08f && v < 0.9f) || std::hypot((a - 0.5f) * 1.1f, v - 0.3f) < 0.4f ||
               std::hypot((a - 0.45f) * 1.4f, v - 0.78f) < 0.25f;
    }
    if (family == "flower") {
        bool petal = std::hypot(a, v - 0.5f) < 0.2f || v < 0.1f;
        for (int index = 0; index < 5; ++index) {
            const float angle = std::numbers::pi_v<float> * 2 * static_cast<float>(index) / 5;
            // The sine is folded to the positive side because `a` has no sign. Petals 1 and 4 thus
            // fall on the same point, as do 2 and 3, and mirroring the half gives five.
            petal |= std::hypot(a - std::abs(std::sin(angle)) * 0.55f, v - 0.5f + std::cos(angle) * 0.35f) < 0.2f;
        }
        return petal;
    }
    if (family == "star") {
        // Angle 0 points straight down, where the cosine is 1 and the arm reaches 0.9. Straight up
        // it is 0 and the reach only 0.45, so the top row comes from the last condition.
        const float angle = std::atan2(a, v - 0.5f);
        return radius < 0.45f + 0.45f * std::pow(std::abs(std::cos(angle * 2.5f)), 3.0f) || v < 0.1f;
    }
    if (family == "crescent") {
        return (std::hypot(a, (v - 0.35f) * 1.3f) < 0.85f && std::hypot(a, (v - 0.05f) * 1.3f) > 0.6f) || v < 0.1f;
    }
    if (family == "smile") {
        return v < 0.12f || (near(a, 0.45f, 0.16f) && near(v, 0.35f, 0.16f)) ||
               (std::hypot(a, v - 0.3f) < 0.85f && std::hypot(a, v - 0.3f) > 0.62f && v > 0.45f) ||
               (a > 0.88f && v < 0.6f);
    }
    if (family == "zigzag") {
        // A triangle wave: 1 at the middle, 0 at a = 0.4 and 1 again at 0.8.
        const float wave = std::abs(std::fmod(a * 2.5f, 2.0f) - 1);
        return v < 0.12f || near(v, 0.25f + wave * 0.4f, 0.17f) || near(v, 0.7f + wave * 0.2f, 0.09f);
    }
    if (family == "waves") {
        return v < 0.55f + 0.3f * std::cos(a * std::numbers::pi_v<float> * 2.2f) && v > 0.15f * std::sin(a * 9.0f);
    }
    if (family == "towers") {
        return v < 0.2f || (near(a, 0.7f, 0.2f) && v < 0.95f) || (a < 0.12f && v < 0.7f);
    }
    if (family == "pillars") {
        return v < 0.16f || a < 0.14f || near(a, 0.55f, 0.12f) || (a > 0.9f && v < 0.7f);
    }
    if (family == "crown") {
        return v < 0.35f || (near(a, 0.0f, 0.14f) && v < 0.9f) || (near(a, 0.5f, 0.14f) && v < 0.75f) ||
               (a > 0.85f && v < 0.9f);
    }
    if (family == "mushroom") {
        return (std::hypot(a, v * 1.4f) < 1 && v < 0.55f) || (a < 0.3f && v < 0.95f);
    }
    if (family == "pine") {
        // Runs from 0 to 1 in each third and then drops back, which makes the steps of the
        // outline. At v = 1 it is 0 again, so the last row is as narrow as a trunk.
        const float tier = std::fmod(v * 3, 1.0f);
        return a < 0.2f + tier * 0.7f * (0.6f + v * 0.4f);
    }
    if (family == "checker") {
        // Slightly less than 4, so that a point at exactly 1 falls into block 3 and not into a
        // fifth one.
        const int block = static_cast<int>(a * 3.99f) + static_cast<int>(v * 3.99f);
        return v < 0.12f || block % 2 == 0;
    }
    if (family == "ladder") {
        return v < 0.12f || a > 0.72f || (std::fmod(v * 4, 1.0f) < 0.28f && a < 0.9f) || a < 0.1f;
    }
    if (family == "eye") {
        const float eye = std::hypot(a, (v - 0.5f) * 2.2f);
        return (eye < 1 && eye > 0.38f) || eye < 0.2f || (a < 0.07f && v < 0.5f) || v < 0.1f;
    }
    if (family == "lantern") {
        return v < 0.12f || (a < 0.1f && v < 0.35f) || (std::hypot(a * 0.9f, v - 0.65f) < 0.4f && a < 0.65f) ||
               (v > 0.92f && a < 0.2f);
    }
    if (family == "chevrons") {
        // The 3 keeps the argument positive. The remainder of a negative one would be negative,
        // below 0.55, and would fill those cells.
        return std::fmod(v * 3 - a * 0.9f + 3, 1.0f) < 0.55f || v < 0.1f;
    }
    if (family == "honeycomb") {
        return std::fmod(std::abs(a * 5.5f + v * 3.1f), 2.0f) > 0.55f;
    }
    if (family == "frame") {
        return v < 0.15f || a > 0.78f || v > 0.85f || (a < 0.1f && v < 0.4f) || std::hypot(a, v - 0.55f) < 0.22f;
    }
    if (family == "anchor") {
        return v < 0.12f || (a < 0.1f) || near(v, 0.3f, 0.06f) ||
               (std::hypot(a, v - 0.3f) < 0.9f && std::hypot(a, v - 0.3f) > 0.7f && v > 0.5f);
    }
    if (family == "hourglass") {
        // At half height 0.12 remains, a neck that does not close; at the top and bottom the whole
        // width is covered.
        return a <= std::abs(v - 0.5f) * 2.0f + 0.12f;
    }
    if (family == "cross") {
        return a < 0.26f || near(v, 0.45f, 0.14f) || v < 0.1f;
    }
    if (family == "pyramid") {
        return a <= v * 1.05f + 0.12f;
    }
    // An unknown name throws rather than giving an empty board, so a family added to the recipe
    // needs its branch here.
    throw std::runtime_error(fmt::format("there is no shape family '{}'", family));
}

/// The colour group of a point, by a scheme.
int ZoneOf(std::string_view scheme, float a, float v, int rows) {
    const float radius = std::hypot(a, (v - 0.5f) * 1.6f);
    // Undoes the division by which Lay made `v`: with 8 rows, row 3 comes in as 3/7 and is rounded
    // back to 3.
    const int row = static_cast<int>(std::lround(v * static_cast<float>(rows - 1)));
    if (scheme == "rings") {
        return static_cast<int>(radius * 3.2f);
    }
    if (scheme == "bands") {
        return row / 2;
    }
    if (scheme == "stripes") {
        return static_cast<int>(a * 3.4f);
    }
    if (scheme == "blocks") {
        return static_cast<int>(a * 2.2f) + row / 3;
    }
    if (scheme == "steps") {
        return static_cast<int>(a * 2.5f + static_cast<float>(row) / 2.5f);
    }
    if (scheme == "sides") {
        // Every three rows the pair of inner and outer zone moves on by two: 0 and 1, then 2 and
        // 3. Results may exceed the number of colours, as Lay takes the remainder.
        return (a > 0.45f ? 1 : 0) + (row / 3) * 2;
    }
    throw std::runtime_error(fmt::format("there is no colour scheme '{}'", scheme));
}

/// The kind of bubble that a mechanic brings, such as "Fog" for "{c} + Fog".
std::string KindOf(const Recipe::Mechanic& mechanic) {
    const std::vector<std::string> words = Strings::Split(mechanic.legend, ' ');
    // "{c} + Fog" splits into three words and gives the third, while a legend that starts with its
    // own kind gives the first. Too few words throw.
    return words.at(mechanic.legend.starts_with("{c}") || mechanic.legend.starts_with("r1") ? 2 : 0);
}

// `{c}` becomes the cell's own colour and `{d}` the second one; a legend without these marks comes
// back unchanged.
std::string Substitute(std::string legend, char color, char second) {
    legend = Strings::Replace(legend, "{c}", std::string(1, color));
    return Strings::Replace(legend, "{d}", std::string(1, second));
}

} // namespace

/// Everything that decides one level's layout.
struct Generator::Design {
    std::string name;
    // Decides the colour shift, the order of the spots and the mechanics chosen by hash. A new
    // attempt can thereby mend a layout without touching the recipe.
    std::uint64_t seed = 0;
    std::string goal;
    /// For a rescue: a captive rather than Droffles.
    bool captive = false;
    std::string family;
    std::string scheme;
    // Cells store indices into this string, and its first letter is also the super's colour. It
    // must not be empty, because Lay takes remainders by its length.
    std::string colors;
    int rows = 8;
    // Read for a boss only; other goals have one wave, with `rows` as its height.
    int waves = 2;
    std::string boss;
    std::string super;
    std::vector<const Recipe::Mechanic*> mechanics;
    /// Bubbles to pop for a full super meter.
    int superBubbles = SuperBubbles;
    /// Full rows under the ceiling that hold the shape up everywhere, so that no one cut brings it down.
    int lid = 0;
    /// Mirrored pairs of each mechanic, and of each one that helps the player.
    int pairs = 2;
    int helperPairs = 2;
    std::vector<std::string> counterAttacks;
    int targetRate = 50;
    /// A boss's waves take the next families.
    std::vector<std::string> waveFamilies;
};

// With 30 families, levels 1, 2 and 3 take the families 7, 14 and 21. As long as the count is no
// multiple of 7, each family comes up once before one returns. The level must not be negative.
const std::string& Generator::FamilyOf(int level) const {
    const auto count = static_cast<int>(m_recipe.families.size());
    return m_recipe.families[static_cast<std::size_t>((level * FamilyStep) % count)];
}

LevelPlan Generator::Saga(int level, int variant, int attempt) const {
    const Recipe& recipe = m_recipe;
    // The place within a group of ten: levels 1, 11 and 21 all have place 0. Levels start at 1,
    // and the recipe's goals and rates need ten entries.
    const int place = (level - 1) % 10;
    Design design;
    design.name = fmt::format("level_{}{}", level, variant == 1 ? "_b" : variant == 2 ? "_c" : "");
    design.seed = Hash(
        {static_cast<std::uint64_t>(level), static_cast<std::uint64_t>(variant), static_cast<std::uint64_t>(attempt)});
    design.goal = recipe.goals[static_cast<std::size_t>(place)];
    // Lets a rescue at one place alternate between the kinds from ten to ten: level 3 has a
    // captive, 13 has not, and 23 has one again. From place 5 on it is the other way round.
    design.captive = (level / 10) % 2 == (place < 5 ? 0 : 1);
    design.family = FamilyOf(level);
    // Three neighbouring levels share a scheme, such as 3, 4 and 5, while their families differ.
    design.scheme = recipe.schemes[static_cast<std::size_t>(level / 3 % static_cast<int>(recipe.schemes.size()))];
    // A hard level and every variant have a colour more.
    const bool hard = recipe.rates[static_cast<std::size_t>(place)] < 21;
    const int colorCount = std::min(Recipe::At(recipe.colors, level) + (variant > 0 || hard ? 1 : 0),
                                    static_cast<int>(recipe.palette.size()));
    // Each level starts its colours somewhere else in the palette.
    const auto offset = static_cast<std::size_t>(level % static_cast<int>(recipe.palette.size()));
    // With the palette ABCDE, level 7 starts at index 2 and gets CDEAB, from which the first
    // colours are taken.
    const std::string turned = recipe.palette.substr(offset) + recipe.palette.substr(0, offset);
    design.colors = turned.substr(0, static_cast<std::size_t>(colorCount));
    design.rows = Recipe::At(recipe.rows, level) + (variant == 2 ? 2 : variant);
    // A variant's bigger board would otherwise fill the super meter sooner.
    design.superBubbles = SuperBubbles + variant * 10;
    design.waves = Recipe::At(recipe.waves, level);
    design.boss = recipe.bosses[static_cast<std::size_t>(level / 10 % static_cast<int>(recipe.bosses.size()))];
    // With four supers and the last one due from level 40, level 39 takes 39 % 3 = 0; level 40
    // takes (0 + 3) % 4 = 3, the last one, and level 41 starts over at 0.
    const auto supers = static_cast<int>(recipe.supers.size());
    if (recipe.lastSuperFrom == 0 || supers < 2) {
        design.super = recipe.supers[static_cast<std::size_t>(level % supers)];
    } else {
        // The others take turns until the last one comes; from then on all of them do, starting with it.
        design.super = recipe.supers[static_cast<std::size_t>(
            level < recipe.lastSuperFrom ? level % (supers - 1)
                                         : (level - recipe.lastSuperFrom + supers - 1) % supers)];
    }
    for (const Recipe::CounterAttack& attack : recipe.counterAttacks) {
        if (attack.from <= level) {
            // Replaces the list instead of adding to it, so the last matching entry in the
            // recipe's order is the one that counts.
            design.counterAttacks = {attack.settings};
        }
    }
    for (int wave = 1; wave < design.waves; ++wave) {
        design.waveFamilies.push_back(FamilyOf(level + wave * 3));
    }
    // The newest mechanic, alone for its first levels and then with one or two of the earlier ones.
    std::vector<const Recipe::Mechanic*> known;
    for (const Recipe::Mechanic& mechanic : recipe.mechanics) {
        if (mechanic.from <= level) {
            known.push_back(&mechanic);
        }
    }
    // The last attempt does without mechanics, as a plain board to fall back on.
    if (!known.empty() && attempt < Attempts - 1) {
        design.mechanics.push_back(known.back());
        const bool alone = level - known.back()->from < LevelsAlone;
        // One earlier mechanic, or two by the seed, and one more for a variant. With fewer than
        // two known there is no earlier one, and the remainder by `known.size() - 1` below would
        // divide by zero.
        const int company = alone || known.size() < 2 ? 0 : 1 + static_cast<int>(design.seed % 2) + (variant > 0);
        for (int index = 0; index < company; ++index) {
            const Recipe::Mechanic* earlier =
                known[Hash({design.seed, 7U, static_cast<std::uint64_t>(index)}) % (known.size() - 1)];
            // The same mechanic drawn twice is kept once, so there may be fewer than `company`
            // says.
            if (std::ranges::count(design.mechanics, earlier) == 0) {
                design.mechanics.push_back(earlier);
            }
        }
        // A harder variant has more of what stands in the way and less of what helps.
        const int pairs = (alone ? 3 : 2) - attempt / 2;
        // Later attempts place fewer. On the first attempt, with company, variant 2 gets 2 + 2 = 4
        // pairs in the way and max(2 - 2, 1) = 1 that helps.
        design.pairs = std::max(pairs + variant, 1);
        design.helperPairs = std::max(pairs - variant, 1);
    }
    const int rate = recipe.rates[static_cast<std::size_t>(place)];
    const auto offsetOf = [&](char letter) {
        const auto found = recipe.variants.find(letter);
        return found == recipe.variants.end() ? 0 : found->second;
    };
    // A variant letter missing from the recipe leaves the rate as it is. The floor of 10 keeps a
    // harder variant from aiming below the hard band.
    design.targetRate = std::max(rate + (variant == 1 ? offsetOf('b') : variant == 2 ? offsetOf('c') : 0), 10);
    if (rate < 21) {
        // A hard level goes down by two points a variant instead: 20, 18 and 16.
        design.targetRate = std::max(rate - variant * 2, 10);
    }
    // A hard level and a harder variant hang from a lid: one row for each step harder, two for a hard level.
    design.lid = std::min(variant + (rate < 21 ? 2 : 0), 3);
    LevelPlan plan = Lay(design);
    return plan;
}

LevelPlan Generator::Endless(const Recipe::Playlist& playlist, int index, int attempt) const {
    const Recipe& recipe = m_recipe;
    Design design;
    design.name = fmt::format("{}Levels/level_{}", playlist.name, index);
    // The standard leaves the value of a string's hash to the library, so another toolchain may
    // lay out the same playlist differently.
    design.seed = Hash({std::hash<std::string>()(playlist.name), static_cast<std::uint64_t>(index),
                        static_cast<std::uint64_t>(attempt)});
    // Every fourth level is a rescue, and every second of those has a captive: 4 and 12 have
    // Droffles, 8 and 16 a captive. There are no bosses here.
    design.goal = index % 4 == 0 ? "rescue" : "clear";
    design.captive = index % 8 == 0;
    const auto count = recipe.families.size();
    // The length of the name shifts the start, so playlists with names of different lengths need
    // not follow the same order.
    design.family = recipe.families[(static_cast<std::size_t>(index) * FamilyStep + playlist.name.size()) % count];
    design.scheme = recipe.schemes[static_cast<std::size_t>(index) % recipe.schemes.size()];
    const auto offset = static_cast<std::size_t>(index) % recipe.palette.size();
    const std::string turned = recipe.palette.substr(offset) + recipe.palette.substr(0, offset);
    design.colors = turned.substr(0, std::min<std::size_t>(static_cast<std::size_t>(playlist.colors), turned.size()));
    design.rows = playlist.rows;
    design.super = recipe.supers[static_cast<std::size_t>(index) % recipe.supers.size()];
    if (!recipe.mechanics.empty() && attempt < Attempts - 1) {
        for (int pick = 0; pick < 2; ++pick) {
            // Draws from the whole recipe, whatever level a mechanic is introduced at. Two equal
            // draws leave one mechanic.
            const Recipe::Mechanic* mechanic =
                &recipe.mechanics[Hash({design.seed, static_cast<std::uint64_t>(pick)}) % recipe.mechanics.size()];
            if (std::ranges::count(design.mechanics, mechanic) == 0) {
                design.mechanics.push_back(mechanic);
            }
        }
    }
    design.targetRate = playlist.rate;
    return Lay(design);
}

LevelPlan Generator::Lay(const Design& design) const {
    const bool boss = design.goal == "boss";
    const int waves = boss ? design.waves : 1;
    // The last wave needs no gap below it: three waves take 10 * 2 + 6 = 26 rows.
    const int rows = boss ? WaveRows * (waves - 1) + FilledWaveRows : design.rows;
    Grid grid(rows);
    const auto colorCount = static_cast<int>(design.colors.size());
    const int colorShift = static_cast<int>(design.seed % static_cast<std::uint64_t>(colorCount));

    // The shape, mirrored by construction, and its colours. A boss's waves lie in the file from the last to the first.
    std::vector<int> ceilings;
    for (int wave = 0; wave < waves; ++wave) {
        const int top = wave * WaveRows;
        const int height = boss ? FilledWaveRows : rows;
        // The waves above take `waveFamilies`, which must hold one entry fewer than there are
        // waves; the lowest takes the design's own family.
        const std::string& family =
            wave + 1 < waves ? design.waveFamilies.at(static_cast<std::size_t>(wave)) : design.family;
        ceilings.push_back(top);
        for (int row = top; row < top + height; ++row) {
            // The top row gives 0 and the bottom row 1. A board of a single row would divide by
            // zero without the `max`.
            const float v = static_cast<float>(row - top) / static_cast<float>(std::max(height - 1, 1));
            for (int col = 0; col < Grid::ColumnsOf(row); ++col) {
                // Equal for a cell and its mirror: columns 2 and 8 of an even row both give 0.6.
                // Shape and colour are thus the same on both sides.
                const float a = std::abs(Grid::X(row, col) - Middle) / Middle;
                Cell& cell = grid.At(row, col);
                cell.on = Covers(family, a, v) || (!boss && row - top < design.lid);
                // The ceiling is striped, so that no one match brings a whole board down.
                const int zone = row - top < 2 ? static_cast<int>(a * 5.5f) + row : ZoneOf(design.scheme, a, v, height);
                // The seed turns the colours from attempt to attempt, and each wave turns them one
                // further: zone 4 with shift 2 in wave 1 of five colours gives 7 % 5 = 2.
                cell.color = (zone + colorShift + wave) % colorCount;
            }
        }
    }

    // What hangs from nothing gets a stem straight up, on both sides: the stems are the weak points.
    for (int wave = 0; wave < waves; ++wave) {
        const int top = wave * WaveRows;
        const int bottom = boss ? top + FilledWaveRows : rows;
        for (int row = top + 1; row < bottom; ++row) {
            // Worked out anew for each row, since stems laid for the rows above may hold this one
            // by now.
            const std::vector<char> held = grid.Held(ceilings);
            for (int col = 0; col < Grid::ColumnsOf(row); ++col) {
                // The right half is passed over because each stem is laid on both sides at once.
                if (!grid.On(row, col) || held[Grid::Index(row, col)] != 0 || Grid::X(row, col) > Middle) {
                    continue;
                }
                // Each step moves half a cell inwards: from row 5, column 1 the stem goes to row
                // 4, column 2, then row 3, column 2, then row 2, column 3.
                for (int up = row - 1, x = col; up >= top; --up) {
                    // Up and towards the middle, so the stem meets the mirrored one rather than a wall.
                    const int next = up % 2 == 0 ? x + (Grid::X(up + 1, x) < Middle ? 1 : 0)
                                                 : x - (Grid::X(up + 1, x) > Middle ? 1 : 0);
                    x = std::clamp(next, 0, Grid::ColumnsOf(up) - 1);
                    // Read before the cell is switched on, or the stem would take itself for
                    // something it has met.
                    const bool reached = grid.On(up, x);
                    for (const int side : {x, Grid::Mirror(up, x)}) {
                        Cell& cell = grid.At(up, side);
                        if (!cell.on) {
                            cell.on = true;
                            // The stem has the colour of the bubble it was laid for, while bubbles
                            // already in its way keep theirs.
                            cell.color = grid.At(row, col).color;
                        }
                    }
                    // Meeting a bubble is not enough, since it may hang loose too; the stem stops
                    // only at one that is held. Otherwise it runs up to the ceiling row, which
                    // holds it by definition.
                    if (reached && grid.Held(ceilings)[Grid::Index(up, x)] != 0) {
                        break;
                    }
                }
            }
        }
    }
    // Whatever is still loose is cleared, so the spots gathered below are held bubbles.
    const std::vector<char> held = grid.Held(ceilings);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < Grid::ColumnsOf(row); ++col) {
            grid.At(row, col).on &= held[Grid::Index(row, col)] != 0;
        }
    }

    // Candidate cells for special bubbles: on the left half, away from the ceilings, in an order of this level's own.
    std::vector<std::pair<int, int>> spots;
    for (int row = 0; row < rows; ++row) {
        // Leaves out each ceiling and the row under it, so that the bubbles holding the board up
        // stay plain.
        const bool ceiling = std::ranges::count(ceilings, row) > 0 || std::ranges::count(ceilings, row - 1) > 0;
        for (int col = 0; col < Grid::ColumnsOf(row) && !ceiling; ++col) {
            // The middle column is its own mirror and could not make a pair, hence the strict
            // comparison.
            if (grid.On(row, col) && Grid::X(row, col) < Middle) {
                spots.emplace_back(row, col);
            }
        }
    }
    // Sorting by hash is a shuffle that the seed repeats exactly, unlike a draw from a shared
    // random generator.
    std::ranges::sort(spots, {}, [&](const auto& spot) {
        return Hash({design.seed, static_cast<std::uint64_t>(spot.first), static_cast<std::uint64_t>(spot.second)});
    });
    const auto letterOf = [&](int color) { return design.colors[static_cast<std::size_t>(color)]; };
    const auto secondOf = [&](int color) { return design.colors[static_cast<std::size_t>((color + 1) % colorCount)]; };
    const auto place = [&](int row, int col, const std::string& legend) {
        // Each side takes its own cell's colour into the legend. Neither cell is tested here;
        // callers choose the spot.
        for (const int side : {col, Grid::Mirror(row, col)}) {
            Cell& cell = grid.At(row, side);
            cell.legend = Substitute(legend, letterOf(cell.color), secondOf(cell.color));
        }
    };
    const auto isFree = [&](int row, int col) { return grid.On(row, col) && grid.At(row, col).legend.empty(); };
    // A bubble that the goal needs is held by plain ones that a shot can pop.
    const auto amongPlain = [&](int row, int col) {
        return std::ranges::all_of(grid.Neighbors(row, col),
                                   [&](const auto& next) { return grid.At(next.first, next.second).legend.empty(); });
    };
    // Shared by the goal and the mechanics, so no spot is given out twice. It only moves forwards:
    // a spot that one caller refuses is not offered to the next.
    std::size_t nextSpot = 0;
    const auto takeSpot = [&](const auto& fits) -> std::optional<std::pair<int, int>> {
        for (; nextSpot < spots.size(); ++nextSpot) {
            const auto [row, col] = spots[nextSpot];
            if (isFree(row, col) && fits(row, col)) {
                return spots[nextSpot++];
            }
        }
        return std::nullopt;
    };

    int freezeBalls = 0;
    std::string mode;
    if (boss) {
        mode = design.boss;
        for (int wave = 0; wave < waves; ++wave) {
            // Two freeze balls a wave, mirrored, low enough to fall and held by plain bubbles.
            for (int row = wave * WaveRows + FilledWaveRows - 1; row > wave * WaveRows + 1; --row) {
                // Searches from the wave's lowest row up to its third, from the left. The first
                // match ends the search, so a wave gets one pair at most.
                std::optional<int> found;
                for (int col = 0; col < Grid::ColumnsOf(row) && !found; ++col) {
                    // The margin of 0.9 keeps the two mirrored balls from being neighbours, which
                    // would break the rule that they hang among plain bubbles.
                    if (isFree(row, col) && Grid::X(row, col) < Middle - 0.9f && amongPlain(row, col)) {
                        found = col;
                    }
                }
                if (found) {
                    place(row, *found, "{c} + 88");
                    // Counted as they are placed, so a wave without a fitting cell does not raise
                    // the number that the file asks for.
                    freezeBalls += 2;
                    break;
                }
            }
        }
    } else if (design.goal == "rescue" && design.captive) {
        mode = "RescueBlimk";
        // The captive hangs in the middle of the board, in a ring of six, with bubbles round it.
        const int center = std::max(2, (rows / 2) & ~1);
        // The centre is on an even row because only there a cell lies exactly in the middle: 10
        // rows give 5, made even as 4.
        const auto col = static_cast<int>(Middle);
        // Switches on the neighbours of the ring, which include the ring and the centre; Neighbors
        // drops those beyond the edges.
        for (const auto& [row, side] : grid.Neighbors(center, col)) {
            for (const auto& [outerRow, outerCol] : grid.Neighbors(row, side)) {
                grid.At(outerRow, outerCol).on = true;
            }
        }
        // A stalk down the middle holds it, one cell wide on the long rows and two on the short ones.
        for (int row = 0; row < center; ++row) {
            grid.At(row, col).on = true;
            grid.At(row, Grid::Mirror(row, col)).on = true;
        }
        // Set after the stalk, whose lowest cells belong to the ring and are overwritten here. The
        // legends also keep the mechanics off these cells.
        grid.At(center, col) = {true, 0, "Npc npcCenter=true"};
        for (const auto& [row, side] : grid.Neighbors(center, col)) {
            grid.At(row, side) = {true, 0, "Npc"};
        }
    } else if (design.goal == "rescue") {
        mode = "RescueBlimk";
        for (int droffle = 0; droffle < 2; ++droffle) {
            // Each spot gives a mirrored pair, so there are up to four items. Too few fitting
            // spots give fewer, without an error.
            if (const auto spot = takeSpot([&](int row, int col) { return row >= 2 && amongPlain(row, col); })) {
                place(spot->first, spot->second, "Item");
            }
        }
    }

    std::vector<std::string> used;
    // A boss's board gets no mechanics, whatever the design lists.
    for (const Recipe::Mechanic* mechanic : boss ? std::vector<const Recipe::Mechanic*>() : design.mechanics) {
        const std::string kind = KindOf(*mechanic);
        const int pairs = std::ranges::count(m_recipe.helpers, kind) > 0 ? design.helperPairs : design.pairs;
        // An overlay gets one pair more than the other placements.
        const int count = mechanic->placement == "overlay" ? pairs + 1 : pairs;
        bool placed = false;
        for (int pair = 0; pair < count; ++pair) {
            if (mechanic->placement == "band") {
                // A short run across the middle of a row.
                const auto spot = takeSpot([&](int row, int col) {
                    // Starts at most two cells from the middle. From column 3 of an even row the
                    // run covers 3, 4 and 5 and their mirrors 6 and 7: five cells.
                    return Grid::X(row, col) >= Middle - 2 && isFree(row, Grid::Mirror(row, col));
                });
                if (!spot) {
                    break;
                }
                for (int col = spot->second; col < Grid::ColumnsOf(spot->first) && Grid::X(spot->first, col) <= Middle;
                     ++col) {
                    // Tested cell by cell, because the run may cross gaps or bubbles that already
                    // have a legend.
                    if (isFree(spot->first, col)) {
                        place(spot->first, col, mechanic->legend);
                    }
                }
            } else if (mechanic->placement == "pair") {
                // Both halves must lie left of the middle, or they would run into their own mirror
                // image.
                const auto spot =
                    takeSpot([&](int row, int col) { return Grid::X(row, col + 1) < Middle && isFree(row, col + 1); });
                if (!spot) {
                    break;
                }
                // The legend needs both halves with " | " between them; without the second, `at`
                // throws.
                const std::vector<std::string> halves = Strings::Split(mechanic->legend, " | ");
                const auto [row, col] = *spot;
                grid.At(row, col).legend = Substitute(halves.at(0), letterOf(grid.At(row, col).color), 'R');
                Cell& end = grid.At(row, col + 1);
                end.legend = Substitute(halves.at(1), letterOf(end.color), letterOf(end.color));
                // The start goes to the mirror of the end's column, so both pairs read from left
                // to right: columns 1 and 2 of an even row give 8 and 9, not 9 and 8.
                Cell& mirroredStart = grid.At(row, Grid::Mirror(row, col + 1));
                mirroredStart.legend = Substitute(halves.at(0), letterOf(mirroredStart.color), 'R');
                Cell& mirroredEnd = grid.At(row, Grid::Mirror(row, col));
                mirroredEnd.legend = Substitute(halves.at(1), letterOf(mirroredEnd.color), 'R');
            } else {
                const auto spot = takeSpot([](int /*row*/, int /*col*/) { return true; });
                if (!spot) {
                    break;
                }
                place(spot->first, spot->second, mechanic->legend);
            }
            placed = true;
        }
        // Only kinds that found a spot are named in the file's first line.
        if (placed) {
            used.push_back(kind);
        }
    }

    // The file: a line on what it is, the settings, the legend and the rows.
    std::string text = fmt::format("# {} {} in {}{}{}.\n",
                                   design.goal == "boss"     ? "A boss over"
                                   : design.goal == "rescue" ? "A rescue in"
                                                             : "Clear",
                                   design.family, design.scheme, used.empty() ? "" : ", with ", fmt::join(used, ", "));
    // A level to clear has no mode line.
    if (!mode.empty()) {
        text += fmt::format("mode: {}\n", mode);
    }
    text += fmt::format("super: {}\nsuper-color: {}\nsuper-bubbles: {}\n", design.super, design.colors[0],
                        design.superBubbles);
    if (boss) {
        text += fmt::format("weights: {}\nfreeze-balls: {}\n", fmt::join(design.colors, " "), freezeBalls);
        for (const std::string& attack : design.counterAttacks) {
            std::string colors;
            for (const char color : design.colors) {
                colors += fmt::format(" {}=1", color);
            }
            text += fmt::format("counter-attack: {}{}\n", attack, colors);
        }
    }
    std::map<std::string, char> letters;
    std::string legendLines;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < Grid::ColumnsOf(row); ++col) {
            const Cell& cell = grid.At(row, col);
            // Cells with the same legend share a letter, given in the order of the rows. Legends
            // differ by colour too, and past the 43 letters `at` throws.
            if (cell.on && !cell.legend.empty() && !letters.contains(cell.legend)) {
                const char letter = LegendLetters.at(letters.size());
                letters[cell.legend] = letter;
                legendLines += fmt::format("{} = {}\n", letter, cell.legend);
            }
        }
    }
    // The group is defined only if some legend uses it, and before the legend lines that refer to
    // it.
    if (Strings::Contains(legendLines, "r1 ")) {
        text += fmt::format("r1: each {}\n", fmt::join(design.colors, " "));
    }
    text += legendLines;
    for (int row = 0; row < rows; ++row) {
        std::vector<char> cells;
        for (int col = 0; col < Grid::ColumnsOf(row); ++col) {
            const Cell& cell = grid.At(row, col);
            // An empty cell is a dot, and a legend letter goes before the colour.
            cells.push_back(!cell.on ? '.' : !cell.legend.empty() ? letters.at(cell.legend) : letterOf(cell.color));
        }
        // The leading space shows the half-cell shift of the short rows.
        text += fmt::format("{}{}\n", row % 2 == 0 ? "" : " ", fmt::join(cells, " "));
    }
    return {design.name, text, design.goal, design.family, design.targetRate};
}

} // namespace Vektal
