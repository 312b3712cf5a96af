#pragma once

#include <algorithm>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <thread>

namespace Vektal {

/// What blimks-levels does, on a checkout of the game.
namespace LevelMaker {

struct Options {
    /// The checkout, whose recipe is read and whose level files are written.
    std::filesystem::path root = ".";
    /// Processes that play at once: one a core.
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    /// Plays of each level when it is measured.
    int plays = 20;
    /// When set, only the levels whose names begin so are laid out, measured and written; the other levels, their
    /// seeds and the tables stay as they are.
    std::string only;
};

/// Lays out every level of the recipe, lets the bot measure it, and writes the level files, the playlists, the map's
/// table, the metadata and the winning seeds. Hand-made levels keep their layout; their win rate is measured. False if
/// a level's rate misses its band or a variant is not harder than the level before it; the files are written all the
/// same.
bool Generate(const Options& options, std::ostream& output);
/// Which levels a check replays.
struct Selection {
    /// Saga levels from the first to the last, with their variants. With none and no spread, every level.
    std::vector<std::pair<int, int>> ranges;
    /// Also the first level that has each kind of bubble, each goal and boss, and one level of each playlist.
    bool spread = false;
};

/// Replays the winning seed of each level chosen with the level's own shots. False after a loss, a hung turn, a logged
/// error or a bubble loose at the start.
bool Check(const Options& options, const Selection& selection, std::ostream& output);
/// Prints the win rates, and draws the curve and the contact sheets into `folder`.
void Report(const Options& options, const std::filesystem::path& folder, std::ostream& output);

} // namespace LevelMaker
} // namespace Vektal
