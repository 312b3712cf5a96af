#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vektal {

/// The counting rules of a timed goal, shared by the events whose tables list colours and supers that count.
namespace EventGoal {

/// How much a popped coloured bubble of `bubbleMask` adds: 1 when `colors` is empty, else 1 for every listed mask that
/// holds all of the bubble's colours (a bubble counts once for each entry that covers it).
[[nodiscard]] int PopCount(int bubbleMask, const std::vector<int>& colors);

/// How much a super (or a win with it) adds: 1 when `superTypes` is empty, else 1 for every entry equal to `super`.
[[nodiscard]] int SuperCount(const std::vector<std::string>& superTypes, std::string_view super);

/// `progress` / `amount`, not clamped; for a goal of 0 (which a table may hold), 1 once anything is counted, else 0.
[[nodiscard]] float ProgressRatio(int progress, int amount);

/// The coin price of buying the rest of a goal: from the whole base at no progress to half of it at the goal, cut down
/// to a multiple of 10 (500 at 30 of 100 is 420). A goal of 0 is priced as reached; progress beyond the goal as at it.
[[nodiscard]] int PayToWinCost(int basePayToWinCost, int progress, int amount);

} // namespace EventGoal

} // namespace Vektal
