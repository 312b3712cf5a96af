/*
 * Pops a rock in answer to a touch or to a match beside it, and passes the pop on to its
 * neighbours. A touch resets the start time to zero, while a neighbouring match sets it one ring
 * later than that match's own delay. Activate then times everything from that value, so it must be
 * set first.
 */
#include "Blimks/Bubbles/Prizes/RainbowRockBubble.h"

#include "BubbleShooterFramework/Bubbles/BubbleGroups.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void RainbowRockBubble::Describe(Fields<RainbowRockBubble>& fields) {
    fields.Base<SingleArtBubble>();
    fields.Add("m_delay", &RainbowRockBubble::m_delay);
}

void RainbowRockBubble::OnSpawn() {
    SingleArtBubble::OnSpawn();
    m_startTime = 0;
}

void RainbowRockBubble::OnBubbleTouchBeforeActivation(IBubble* /*thrownBubble*/) {
    m_startTime = 0;
    SchedulePop(0, true);
}

void RainbowRockBubble::OnAdjacentBubbleScheduledToPop(IBubble* bubble, float delay) {
    const bool setsItOff = HasColor(bubble->GetBubbleColorMask()) || bubble->GetBubbleType() == GetBubbleType();
    if (setsItOff && bubble->WasPoppedBy() == PopCondition::Match && !IsLeaving()) {
        m_startTime = delay + BubbleGroups::SecondsPerRing;
        Activate();
    }
}

void RainbowRockBubble::Activate() {
    // Neighbouring rocks react only to a Match pop, so the mark has to be set before the pop is
    // scheduled.
    SetWasPoppedBy(PopCondition::Match);
    SchedulePop(m_startTime, false);
    const float groupDelay = m_startTime + m_delay;
    for (IBubble* neighbor : GetBoard()->GetNeighborBubbles(Position())) {
        // An earlier neighbour's group may already have taken this one.
        if (neighbor->IsScheduledToPop()) {
            continue;
        }
        if (HasColor(neighbor->GetBubbleColorMask())) {
            BubbleGroups::PopAsMatch(BubbleGroups::FindByEachColor(*GetBoard(), neighbor), groupDelay);
        } else if (neighbor->GetBubbleType() == GetBubbleType()) {
            neighbor->SchedulePop(groupDelay + BubbleGroups::SecondsPerRing, true);
        }
    }
    SingleArtBubble::Activate();
}

} // namespace Vektal
