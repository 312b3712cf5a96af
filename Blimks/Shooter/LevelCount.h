#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Vektal {

class IBubble;

/// What a live event counts in one attempt at a level, as the shooter reports it: each bubble popped or dropped, each
/// super loaded and the win. The features that count in levels (the challenges, the seasonal event) add a way to start
/// a count when they register, and the shooter starts one of each as the level is set up.
class LevelCount {
public:
    /// A count for the level that is being set up; null when its event does not run now.
    using Starter = std::unique_ptr<LevelCount> (*)();

    virtual ~LevelCount() = default;

    virtual void BubbleRemoved(const IBubble& bubble) = 0;
    virtual void SuperActivated(std::string_view super) = 0;
    /// Counts the win and saves what the level counted. Only a win saves: a lost or abandoned level's count is dropped.
    virtual void LevelWon(std::string_view super) = 0;

    /// Once for each kind of count. They count, and save, in the order in which they were added: the features register
    /// in the order of their folders, so the challenges come before the seasonal event.
    static void Add(Starter starter);
    /// One count of each kind whose event runs now.
    [[nodiscard]] static std::vector<std::unique_ptr<LevelCount>> StartAll();

private:
    static inline std::vector<Starter> s_starters;
};

} // namespace Vektal
