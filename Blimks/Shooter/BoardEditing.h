#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"

/// Changes to a board that are not play: nothing pops, falls or is counted.
namespace Vektal::BoardEditing {

/// Destroys the bubble there, with all the cells of one that spans several.
void RemoveBubble(IBoard& board, VectorHex cell, int layer);
/// In place of whatever its layer of the cell holds.
void SetCell(IBoard& board, VectorHex cell, IBubble* bubble);
/// Only onto a bubble, and only one that has no dragonfly yet.
void SetDragonFly(IBoard& board, VectorHex cell, IBubble* dragonfly);

} // namespace Vektal::BoardEditing
