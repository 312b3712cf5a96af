#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"
#include "BubbleShooterFramework/Levels/BlimksLevelData.h"

/// The rules by which a boss adds bubbles to the board.
namespace Vektal::CounterAttacks {

struct BubbleKind {
    int type = 0;
    /// Only a plain bubble has one.
    BubbleColorMask color = BubbleColorMask::colorless;
};

/// Those that place bubbles when the boss's life has fallen from the one to the other, the lowest threshold first.
[[nodiscard]] std::vector<CounterAttackSetting> FindDue(std::vector<CounterAttackSetting> settings, float lifeBefore,
                                                        float life);
/// The empty cells of the field that touch a bubble in it.
[[nodiscard]] std::vector<VectorHex> FindValidPositions(const IBoard& board);
/// At random, by the setting's weights; nothing if it has none.
[[nodiscard]] std::optional<BubbleKind> PickBubble(const CounterAttackSetting& setting);
/// The bubble is in play at once, but shows only with `PlayEntrance`.
IBubble* PlaceUnseen(IBoard& board, BubbleKind kind, VectorHex cell);
/// Gives a coloured bubble that chance of a cover, which is returned.
IBubble* TryCover(IBoard& board, const IBubble& bubble, int coverPercent);
/// Its picture shoots up into the cell from below the screen.
void PlayEntrance(IBubble& bubble);

} // namespace Vektal::CounterAttacks
