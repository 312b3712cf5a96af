/*
 * Whether a thrown bubble touches it or it is activated itself, the work ends in `Activate`, which
 * goes round the neighbours and then pops this bubble too. Coloured neighbours bring their groups
 * along; colourless ones go singly, if poppable.
 */
#include "BubbleShooterFramework/SpecialBubbles/RainbowBubble.h"

#include "BubbleShooterFramework/Bubbles/BubbleGroups.h"
#include "BubbleShooterFramework/Effects/ScreenShake.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void RainbowBubble::Describe(Fields<RainbowBubble>& fields) {
    fields.Base<SingleArtBubble>();
    fields.Add("m_screenshakeIntensity", &RainbowBubble::m_screenshakeIntensity);
}

void RainbowBubble::OnBubbleTouchBeforeActivation(IBubble* /*thrownBubble*/) {
    if (IsPoppable()) {
        Activate();
    }
}

void RainbowBubble::Activate() {
    ScreenShake::Screenshake(m_screenshakeIntensity);
    for (IBubble* neighbor : GetBoard()->GetNeighborBubbles(Position())) {
        // The group popped for an earlier neighbour may already hold this one, which must not be
        // popped again.
        if (neighbor->IsScheduledToPop()) {
            continue;
        }
        if (HasColor(neighbor->GetBubbleColorMask())) {
            BubbleGroups::PopAsMatch(BubbleGroups::FindByEachColor(*GetBoard(), neighbor));
        } else if (neighbor->IsPoppable()) {
            neighbor->SchedulePop(0, neighbor->IsChainable());
        }
    }
    SchedulePop(0, false);
    SingleArtBubble::Activate();
}

} // namespace Vektal
