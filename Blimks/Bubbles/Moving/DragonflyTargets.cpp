/*
 * Searches the cells around a dragonfly for something to strike, and gathers the group that a
 * coloured strike pops. Both searches pass over what is out of view and use the flight layer to
 * avoid targets that another dragonfly is already heading for. They return every candidate, and
 * the caller picks one.
 */
#include "Blimks/Bubbles/Moving/DragonflyTargets.h"

#include "Blimks/Bubbles/BubbleType.h"
#include "Blimks/Bubbles/Moving/LillyPadBubble.h"
#include "Blimks/Bubbles/Obstacles/GhostBubble.h"
#include "engine/Util/Random.h"

namespace Vektal::DragonflyTargets {

namespace {

bool IsDragonfly(const IBubble* bubble) {
    return bubble != nullptr && bubble->GetBubbleType() == BubbleType::DragonflyBubble;
}

bool IsInView(const IBubble& bubble) {
    return BaseBubble::IsPositionOnScreen(bubble.GetNode()->Position());
}

bool HasActiveDragonflyInColorGroup(IBubble& first, BubbleColorMask color) {
    // Checks the flight layer of each member's cell, since a dragonfly heading for one bubble will
    // pop the whole group. Dragonflies that still perch are in a lower layer and do not count.
    return std::ranges::any_of(GetConnectedBubblesWithSameColor(first, color), [&](const BubbleDistance& member) {
        return IsDragonfly(first.GetBoard()->GetCell(member.bubble->Position(), FlightLayer));
    });
}

IBubble* ObstacleAmong(const std::vector<IBubble*>& bubblesOfCell) {
    // The first bubble that qualifies wins, in the order in which the board lists the cell.
    for (IBubble* bubble : bubblesOfCell) {
        const int type = bubble->GetBubbleType();
        if (const auto* ghost = dynamic_cast<GhostBubble*>(bubble)) {
            // A hidden ghost is no target, and the search goes on with the rest of the cell.
            if (ghost->IsVisible()) {
                return bubble;
            }
        } else if (const auto* pad = dynamic_cast<LillyPadBubble*>(bubble)) {
            if (const std::vector<IBubble*> carried = pad->CarriedBubbles(); !carried.empty()) {
                // The pad cannot be popped by others, so one of the bubbles on it is chosen
                // instead. That bubble may lie in the pad's other cell.
                return Random::Play().Pick(carried);
            }
        } else if (bubble->Layer() > 0 || !HasColor(bubble->GetBubbleColorMask()) ||
                   type == BubbleType::ButterflyBubble || type == BubbleType::FloatingFlower) {
            return bubble;
        }
    }
    return nullptr;
}

} // namespace

std::vector<IBubble*> FindColored(const IBubble& dragonfly, int radius) {
    const BubbleColorMask color = dragonfly.GetBubbleColorMask();
    std::vector<IBubble*> targets;
    for (const VectorHex cell : dragonfly.Position().GetInRange(radius)) {
        const std::vector<IBubble*> bubbles = dragonfly.GetBoard()->GetCells(cell);
        // Exactly one bubble means a bare one. A plain bubble with a dragonfly perched on it makes
        // two, and its cell is skipped.
        if (bubbles.size() != 1) {
            continue;
        }
        IBubble& bubble = *bubbles.front();
        // Every bubble of a free group is added, so a group of six can give six entries where a
        // lone bubble gives one. The group search comes last because it is the costliest test.
        if (bubble.GetBubbleType() == BubbleType::NormalColored && bubble.GetBubbleColorMask() == color &&
            !bubble.IsLeaving() && IsInView(bubble) && !HasActiveDragonflyInColorGroup(bubble, color)) {
            targets.push_back(&bubble);
        }
    }
    return targets;
}

std::vector<IBubble*> FindObstacles(const IBubble& dragonfly, int radius) {
    const IBoard& board = *dragonfly.GetBoard();
    // One such bubble rules out the whole cell, whatever else is in it.
    const auto protectsItsCell = [](const IBubble* bubble) {
        return IsDragonfly(bubble) || bubble->GetBubbleType() == BubbleType::ItemBubble;
    };
    std::vector<IBubble*> targets;
    for (const VectorHex cell : dragonfly.Position().GetInRange(radius)) {
        const std::vector<IBubble*> bubbles = board.GetCells(cell);
        // The test for an empty cell has to come first, because front() needs an element.
        if (bubbles.empty() || !IsInView(*bubbles.front()) || std::ranges::any_of(bubbles, protectsItsCell)) {
            continue;
        }
        // Whatever holds the flight layer would be pushed off the board, with the turn still waiting for its pop.
        IBubble* target = ObstacleAmong(bubbles);
        // Asks at the target's own position and not at `cell`, because a bubble taken from a pad
        // may lie in the neighbouring cell.
        if (target != nullptr && board.GetCell(target->Position(), FlightLayer) == nullptr) {
            targets.push_back(target);
        }
    }
    return targets;
}

std::vector<BubbleDistance> GetConnectedBubblesWithSameColor(IBubble& first, BubbleColorMask color) {
    // A start that is colourless or cannot be popped gives an empty group, so a strike on it pops
    // nothing.
    if (!HasColor(first.GetBubbleColorMask()) || !first.IsPoppable()) {
        return {};
    }
    return BubbleGroups::Find(*first.GetBoard(), &first, [color](const IBubble& bubble) {
        // Bubbles already scheduled to pop are left out, and the group does not spread through
        // them.
        return bubble.IsPoppable() && !bubble.IsScheduledToPop() && IsColor(bubble.GetBubbleColorMask(), color);
    });
}

} // namespace Vektal::DragonflyTargets
