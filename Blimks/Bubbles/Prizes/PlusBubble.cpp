/*
 * Pops the bubble on a touch, on activation or when a shot lands in a neighbouring cell. All three
 * paths meet in PopIfPoppable, which does nothing while IsPoppable says no.
 */
#include "Blimks/Bubbles/Prizes/PlusBubble.h"

#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void PlusBubble::Describe(Fields<PlusBubble>& fields) {
    fields.Base<SingleArtBubble>();
    fields.Add("m_plusBubbleTrailVFX", &PlusBubble::m_plusBubbleTrailVFX);
}

void PlusBubble::OnBubbleLanded(IBubble* thrownBubble) {
    // A landing elsewhere on the board must not pop it.
    if (thrownBubble->Position().IsNeighbor(Position())) {
        PopIfPoppable();
    }
}

void PlusBubble::Activate() {
    SingleArtBubble::Activate();
    PopIfPoppable();
}

Node* PlusBubble::GetEffectObject() {
    return m_plusBubbleTrailVFX ? PoolManager::GetInstance(m_plusBubbleTrailVFX) : nullptr;
}

void PlusBubble::PopIfPoppable() {
    if (IsPoppable()) {
        Pop();
    }
}

} // namespace Vektal
