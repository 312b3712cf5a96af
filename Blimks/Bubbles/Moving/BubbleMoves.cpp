/*
 * Splits a move into two halves: Lift clears the grid cell but keeps the node on the board's
 * container, and Glide fills the new cell at once and starts a routine that brings the node there
 * frame by frame.
 */
#include "Blimks/Bubbles/Moving/BubbleMoves.h"

#include "BubbleShooterFramework/Board/IBoard.h"
#include "engine/Core/Time.h"

namespace Vektal::BubbleMoves {

namespace {

// A routine of the bubble and not a tween, so that it cannot follow the bubble into the pool.
Routine FollowToCell(IBubble* bubble, Vec2 start, float seconds, std::function<float(float)> easing) {
    const VectorHex cell = bubble->Position();
    // SetCell has already put the node at its new cell, so its present position is where the glide
    // ends.
    const Vec2 end = bubble->GetNode()->LocalPosition();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        const float progress = elapsed / seconds;
        bubble->GetNode()->SetLocalPosition(Lerp(start, end, easing ? easing(progress) : progress));
        co_await NextFrame();
        // Checked after each wait, so that a bubble which was popped or moved on is not pulled
        // back to this cell.
        if (!bubble->IsOnBoard() || bubble->Position() != cell) {
            co_return;
        }
    }
    bubble->GetNode()->SetLocalPosition(end);
}

} // namespace

void Lift(IBubble& bubble) {
    IBoard& board = *bubble.GetBoard();
    board.RemoveCell(bubble.Position(), bubble.Layer());
    bubble.GetNode()->SetParent(board.BubbleContainer());
}

void Glide(IBubble& bubble, VectorHex from, VectorHex cell, float seconds, std::function<float(float)> easing) {
    IBoard& board = *bubble.GetBoard();
    board.SetCell(cell, &bubble, bubble.Layer());
    bubble.StartRoutine(FollowToCell(&bubble, board.GetLocalPosition(from), seconds, std::move(easing)));
}

} // namespace Vektal::BubbleMoves
