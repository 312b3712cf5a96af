#pragma once

#include "BubbleShooterFramework/Bubbles/IBubble.h"

namespace Vektal {

/// A member of a group, and how many steps from the group's first bubble it is.
struct BubbleDistance {
    Ref<IBubble> bubble;
    int distance = 0;
};

/// Connected bubbles that pop together, ring by ring.
namespace BubbleGroups {

inline constexpr float SecondsPerRing = 0.1f;

/// `first`, then breadth first every bubble of any layer that `joins` and is reached through others that do.
std::vector<BubbleDistance> Find(const IBoard& board, IBubble* first, const std::function<bool(IBubble&)>& joins);
/// For each colour of `first`, the poppable bubbles connected to it by that colour, however few. One that is reached
/// by several colours is listed once, with its largest distance.
std::vector<BubbleDistance> FindByEachColor(const IBoard& board, IBubble* first);
/// Bubbles that share a cell count once.
int CountCells(const std::vector<BubbleDistance>& group);
/// Marks each as matched and schedules its pop by its distance, the nearest after `delay`.
void PopAsMatch(const std::vector<BubbleDistance>& group, float delay = 0);

} // namespace BubbleGroups
} // namespace Vektal
