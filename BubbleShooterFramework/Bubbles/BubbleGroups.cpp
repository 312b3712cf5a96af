/*
 * Grows groups of connected bubbles from the board's neighbour lists and turns each member's step
 * count into a pop delay. The search by colour runs the general search once per colour and merges
 * the results. Counting and popping work on a finished list, and only popping changes the bubbles.
 */
#include "BubbleShooterFramework/Bubbles/BubbleGroups.h"

#include "BubbleShooterFramework/Board/IBoard.h"

namespace Vektal::BubbleGroups {

std::vector<BubbleDistance> Find(const IBoard& board, IBubble* first, const std::function<bool(IBubble&)>& joins) {
    std::vector<BubbleDistance> group{{first, 0}};
    std::vector<const IBubble*> members{first};
    // `group` is also the queue, and `members` holds the same bubbles at the same indexes. The
    // loop goes by index because both vectors grow inside it.
    for (std::size_t next = 0; next < group.size(); ++next) {
        const int distance = group[next].distance + 1;
        for (IBubble* neighbor : board.GetNeighborBubbles(members[next]->Position())) {
            // `first` is never put to `joins`, so a caller that cares must test it beforehand. A
            // bubble is entered once, when first reached, which makes its distance the shortest.
            if (joins(*neighbor) && std::ranges::find(members, neighbor) == members.end()) {
                members.push_back(neighbor);
                group.push_back({neighbor, distance});
            }
        }
    }
    return group;
}

std::vector<BubbleDistance> FindByEachColor(const IBoard& board, IBubble* first) {
    if (!first->IsPoppable()) {
        return {};
    }
    OrderedMap<IBubble*, int> distances;
    for (const BubbleColorMask color : GetEnumerable(first->GetBubbleColorMask())) {
        const auto joins = [color](const IBubble& bubble) {
            return IsColor(bubble.GetBubbleColorMask(), color) && bubble.IsPoppable() && !bubble.IsScheduledToPop();
        };
        for (const auto& [bubble, distance] : Find(board, first, joins)) {
            int& largest = distances[bubble.Get()];
            // A bubble 1 step away by one colour and 3 by another keeps 3, and so pops with the
            // later ring.
            largest = std::max(largest, distance);
        }
    }
    std::vector<BubbleDistance> group;
    for (const auto& [bubble, distance] : distances) {
        group.push_back({bubble, distance});
    }
    return group;
}

int CountCells(const std::vector<BubbleDistance>& group) {
    OrderedSet<VectorHex> cells;
    for (const BubbleDistance& member : group) {
        cells.Add(member.bubble->Position());
    }
    return static_cast<int>(cells.size());
}

void PopAsMatch(const std::vector<BubbleDistance>& group, float delay) {
    for (const auto& [bubble, distance] : group) {
        bubble->SetWasPoppedBy(PopCondition::Match);
        // With no `delay`, distances 0, 1 and 2 pop after 0, 0.1 and 0.2 seconds.
        bubble->SchedulePop(delay + static_cast<float>(distance) * SecondsPerRing, false);
    }
}

} // namespace Vektal::BubbleGroups
