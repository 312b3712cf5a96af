/*
 * Replaces and removes bubbles directly on the board, with `SetDragonFly` going through `SetCell`,
 * which first clears the target layer through `RemoveBubble`.
 */
#include "Blimks/Shooter/BoardEditing.h"

#include "Blimks/Bubbles/BubbleType.h"

namespace Vektal::BoardEditing {

void RemoveBubble(IBoard& board, VectorHex cell, int layer) {
    IBubble* bubble = board.GetCell(cell, layer);
    if (bubble == nullptr) {
        return;
    }
    auto* connected = dynamic_cast<IConnectedBubble*>(bubble);
    for (const IBubble* part : connected != nullptr ? connected->GetConnectedBubbles() : std::vector<IBubble*>()) {
        // The named bubble is left for the end, so it is not destroyed twice if the list includes
        // it.
        if (part != bubble) {
            board.RemoveCell(part->Position(), part->Layer());
            Destroy(part->GetNode());
        }
    }
    board.RemoveCell(cell, layer);
    Destroy(bubble->GetNode());
}

void SetCell(IBoard& board, VectorHex cell, IBubble* bubble) {
    RemoveBubble(board, cell, bubble->Layer());
    board.SetCell(cell, bubble, bubble->Layer());
}

void SetDragonFly(IBoard& board, VectorHex cell, IBubble* dragonfly) {
    const IBubble* overlay = board.GetCell(cell, 1);
    const bool hasDragonfly = overlay != nullptr && overlay->GetBubbleType() == BubbleType::DragonflyBubble;
    // When a check fails the dragonfly is neither placed nor destroyed, so it stays with the
    // caller.
    if (!hasDragonfly && dragonfly != nullptr && board.GetCell(cell, 0) != nullptr) {
        SetCell(board, cell, dragonfly);
    }
}

} // namespace Vektal::BoardEditing
