/*
 * Makes, restores and removes bubbles on whichever board is passed in. Create puts a new bubble
 * under the board's container but in no cell; Restore builds on it, loading the saved state and
 * then placing it, and Erase undoes both steps.
 */
#include "tools/LevelEditor/BoardEdits.h"

#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"

namespace Vektal {

namespace BoardEdits {

IBubble* Create(IBoard& board, const IBubbleDatabase& database, int bubbleType) {
    const Prefab prefab = database.GetBubblePrefab(bubbleType);
    if (!prefab) {
        Log::Error("Unable to get bubble type {}", bubbleType);
        return nullptr;
    }
    auto* bubble = Instantiate<IBubble>(prefab, board.BubbleContainer());
    bubble->SetBoard(&board);
    bubble->SetBubbleType(bubbleType);
    return bubble;
}

void Restore(const ILevelEditor& editor, IBoard& board, const BubbleTypeBubbleDataPair& saved, VectorHex cell) {
    IBubble* bubble =
        board.IsValidGridPosition(cell) ? Create(board, editor.GetBubbleDatabase(), saved.bubbleType) : nullptr;
    if (bubble == nullptr) {
        return;
    }
    bubble->Load(saved.bubbleData);
    if (auto* randomizable = bubble->AsHandler<IRandomizable>()) {
        randomizable->BindRandomizers(editor.ColorRandomizers());
        randomizable->Normalize();
    }
    // Placed last, so that whatever reacts to the new bubble finds it loaded and its randomizers
    // bound.
    board.SetCell(cell, bubble, bubble->Layer());
}

void Erase(IBoard& board, IBubble& bubble) {
    // A bubble that was created but never placed has no cell to clear and is just destroyed.
    if (bubble.IsOnBoard()) {
        board.RemoveCell(bubble.Position(), bubble.Layer());
    }
    Destroy(bubble.GetNode());
}

void EraseCell(IBoard& board, VectorHex cell) {
    for (IBubble* bubble : board.GetCells(cell)) {
        Erase(board, *bubble);
    }
}

void SortAsInPlay(IBoard& board) {
    board.BubbleAddedEvent.Add(&board, [](IBubble* bubble) {
        // A bubble's own ordering wins; otherwise only layers above 0 move to the foreground, and
        // layer 0 keeps its sorting.
        if (auto* ordered = bubble->AsHandler<IHandleZOrderOnBoard>()) {
            ordered->HandleZOrderingOnBoard();
        } else if (bubble->Layer() > 0) {
            bubble->SetSorting(BubbleSortingLayer::BoardForeground);
        }
    });
}

} // namespace BoardEdits

} // namespace Vektal
