/*
 * Ties an overlay to the bubble in layer 0 of its cell. Attaching stores a reference together with
 * that bubble's id, and later lookups check both. Despawning or choosing another bubble detaches
 * first, so derived classes get OnDetached before the next OnAttached.
 */
#include "BubbleShooterFramework/Bubbles/OverlayBubble.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void OverlayBubble::Describe(Fields<OverlayBubble>& fields) {
    fields.Base<SingleArtBubble>();
}

void OverlayBubble::OnDespawn() {
    SetAffectedBubble(nullptr);
    SingleArtBubble::OnDespawn();
}

IBubble* OverlayBubble::AffectedBubble() const {
    // Pooled nodes are reused: if id 7 was stored and the same object now has id 12, the link
    // counts as gone.
    const bool isSameUse =
        m_affectedBubble && m_affectedBubble->Id() == m_affectedId && m_affectedBubble->GetNode()->IsActiveSelf();
    return isSameUse ? m_affectedBubble.Get() : nullptr;
}

IBubble* OverlayBubble::BubbleBelow() const {
    return IsOnBoard() && GetBoard() != nullptr ? GetBoard()->GetCell(Position(), 0) : nullptr;
}

void OverlayBubble::SetAffectedBubble(IBubble* bubble) {
    IBubble* previous = AffectedBubble();
    if (previous == bubble) {
        return;
    }
    // A bubble that was recycled reads as null here, so OnDetached is not called for it.
    if (previous != nullptr) {
        previous->PopScheduledEvent.RemoveAll(this);
        previous->PopEvent.RemoveAll(this);
        previous->DropEvent.RemoveAll(this);
        OnDetached(*previous);
    }
    m_affectedBubble = bubble;
    if (bubble != nullptr) {
        m_affectedId = bubble->Id();
        OnAttached(*bubble);
    }
}

bool OverlayBubble::IsMatchedNeighbor(const IBubble& bubble) const {
    return bubble.WasPoppedBy() == PopCondition::Match && bubble.Position().IsNeighbor(Position());
}

} // namespace Vektal
