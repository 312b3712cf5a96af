#pragma once

#include "tools/Levels/LevelPlayer.h"

namespace Vektal {

/// One level to be played with several seeds.
struct PlayTask {
    std::string name;
    std::string text;
    std::vector<std::uint64_t> seeds;
    /// Without, the level's own.
    std::optional<int> shots;
    /// In a game of its own, as a player would start it, rather than after the levels before it.
    bool fresh = false;
};

struct PlayOutcome {
    std::uint64_t seed = 0;
    PlayResult result;
};

/// Plays the tasks in that many processes, each with a game of its own, and shows a progress line on `progress` if it
/// is given. The outcomes are in the order of each task's seeds.
std::vector<std::vector<PlayOutcome>> PlayAll(const std::vector<PlayTask>& tasks, int jobs, std::ostream* progress,
                                              std::string_view what);

} // namespace Vektal
