#pragma once

#include "tools/LevelEditor/ILevelEditor.h"

namespace Vektal {

/// The steps that the paint tools and the clipboard share.
namespace BoardEdits {

/// A new bubble that is not on the board yet; null for a type that there is not.
IBubble* Create(IBoard& board, const IBubbleDatabase& database, int bubbleType);
/// Makes a saved bubble anew in a cell of `board`, which need not be the editor's. Nothing outside the grid.
void Restore(const ILevelEditor& editor, IBoard& board, const BubbleTypeBubbleDataPair& saved, VectorHex cell);
/// Takes the bubble off the board and destroys it.
void Erase(IBoard& board, IBubble& bubble);
void EraseCell(IBoard& board, VectorHex cell);
/// Has the board draw each bubble that it gets in the order that a running level would give it.
void SortAsInPlay(IBoard& board);

} // namespace BoardEdits

} // namespace Vektal
