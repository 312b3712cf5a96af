/*
 * Keeps a list of starter functions without duplicates and runs them in order to make a level's
 * counts.
 */
#include "Blimks/Shooter/LevelCount.h"

#include <algorithm>

namespace Vektal {

void LevelCount::Add(Starter starter) {
    if (std::ranges::find(s_starters, starter) == s_starters.end()) {
        s_starters.push_back(starter);
    }
}

std::vector<std::unique_ptr<LevelCount>> LevelCount::StartAll() {
    std::vector<std::unique_ptr<LevelCount>> counts;
    for (const Starter start : s_starters) {
        // A null count is left out, so callers need no check.
        if (auto count = start()) {
            counts.push_back(std::move(count));
        }
    }
    return counts;
}

} // namespace Vektal
