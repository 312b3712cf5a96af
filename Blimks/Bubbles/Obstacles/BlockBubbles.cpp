/*
 * Holds the obstacles that answer a shot in different ways: wood adds no reaction, a spike pops an
 * ordinary shot beside it, and glass pops together with the glass connected to it. IsOrdinaryShot
 * decides which shots the spike affects.
 */
#include "Blimks/Bubbles/Obstacles/BlockBubbles.h"

#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/TripleVarnelBubble.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"

namespace Vektal {

// Null counts as no ordinary shot, since a dynamic_cast of null gives null.
bool IsOrdinaryShot(const IBubble* shot) {
    return dynamic_cast<const ColoredBubble*>(shot) != nullptr ||
           dynamic_cast<const TripleVarnelBubble*>(shot) != nullptr;
}

void WoodBubble::Describe(Fields<WoodBubble>& fields) {
    fields.Base<SingleArtBubble>();
}

void SpikeBubble::Describe(Fields<SpikeBubble>& fields) {
    fields.Base<SingleArtBubble>();
}

void SpikeBubble::OnBubbleLanded(IBubble* thrownBubble) {
    if (!IsOrdinaryShot(thrownBubble) || !thrownBubble->Position().IsNeighbor(Position())) {
        return;
    }
    // The animation is optional; the shot is popped with or without it.
    if (Animator* animator = ArtAnimator()) {
        animator->SetTrigger("Prick");
    }
    thrownBubble->Pop();
}

void BlimksGlassBubble::Describe(Fields<BlimksGlassBubble>& fields) {
    fields.Base<SingleArtBubble>();
}

void BlimksGlassBubble::OnBubbleTouchBeforeActivation(IBubble* thrownBubble) {
    if (thrownBubble != nullptr) {
        Activate();
    }
}

void BlimksGlassBubble::Activate() {
    // An unpoppable pane gives an empty group, yet the base class is still activated.
    BubbleGroups::PopAsMatch(GetConnectedGlassBubble(this));
    SingleArtBubble::Activate();
}

std::vector<BubbleDistance> BlimksGlassBubble::GetConnectedGlassBubble(IBubble* firstBubble) {
    if (!firstBubble->IsPoppable()) {
        return {};
    }
    return BubbleGroups::Find(*GetBoard(), firstBubble, [](const IBubble& bubble) {
        // Glass that is already scheduled to pop is left out, and does not link the panes on
        // either side of it.
        return dynamic_cast<const BlimksGlassBubble*>(&bubble) != nullptr && bubble.IsPoppable() &&
               !bubble.IsScheduledToPop();
    });
}

} // namespace Vektal
