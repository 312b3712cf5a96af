/*
 * Splits a blast over two touch callbacks. The first only notes the touch; the second sets the
 * bubble off if the shot's own match has left it on the board.
 */
#include "BubbleShooterFramework/SpecialBubbles/BombBubble.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void BlastBubble::Describe(Fields<BlastBubble>& fields) {
    fields.Base<SingleArtBubble>();
}

void BlastBubble::OnSpawn() {
    SingleArtBubble::OnSpawn();
    // A bubble reused from the pool must not start with the touch of its last life.
    m_isTouchedByThrownBubble = false;
}

void BlastBubble::OnBubbleTouchAfterActivation(IBubble* /*thrownBubble*/) {
    if (m_isTouchedByThrownBubble && !IsDropped() && !IsPopped() && IsPoppable()) {
        Activate();
    }
}

void BlastBubble::Blast(std::span<const VectorHex> cells, float delay) {
    for (const VectorHex cell : cells) {
        for (IBubble* bubble : GetBoard()->GetCells(cell)) {
            if (bubble != this && bubble->IsPoppable()) {
                bubble->SchedulePop(delay, bubble->IsChainable());
            }
        }
    }
}

void BlastBubble::GoOff() {
    // The base is named outright: a plain call would reach the override that called this, and
    // recurse.
    SchedulePop(0, false);
    BaseBubble::Activate();
}

void BombBubble::Describe(Fields<BombBubble>& fields) {
    fields.Base<BlastBubble>();
    fields.Add("m_delay", &BombBubble::m_delay);
}

void BombBubble::Activate() {
    Blast(Position().GetNeighbors(), m_delay);
    GoOff();
}

} // namespace Vektal
