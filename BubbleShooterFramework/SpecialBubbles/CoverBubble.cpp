/*
 * Takes the first blow itself and hands a later one to the bubble below. Popping and dropping both
 * let go of that bubble, so that the lock put on it when attached does not outlast the cover.
 */
#include "BubbleShooterFramework/SpecialBubbles/CoverBubble.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {
constexpr float UncoverDelay = 0.1f;
} // namespace

void CoverBubble::Describe(Fields<CoverBubble>& fields) {
    fields.Base<OverlayBubble>();
}

void CoverBubble::OnBubbleLanded(IBubble* thrownBubble) {
    if (!IsLeaving() && thrownBubble->Position().IsNeighbor(Position())) {
        SchedulePop(UncoverDelay, false);
    }
}

void CoverBubble::OnBubblePopped(IBubble* bubble) {
    if (!IsLeaving() && IsMatchedNeighbor(*bubble)) {
        SchedulePop(UncoverDelay, false);
    }
}

void CoverBubble::SchedulePop(float delay, bool activateUponPop) {
    if (!IsScheduledToPop()) {
        m_scheduledOnFrame = Time::Frame();
        OverlayBubble::SchedulePop(delay, activateUponPop);
        return;
    }
    // Blows of one frame count as one. If the cover is due at 5.1, a blow in a later frame at 5.02
    // with delay 0.1 falls at 5.12 and passes through, after the cover is off.
    const bool isSecondBlow = Time::Frame() != m_scheduledOnFrame && Time::Now() + delay > SchedulePopEndTime();
    if (isSecondBlow && AffectedBubble() != nullptr) {
        AffectedBubble()->SchedulePop(delay, activateUponPop);
    }
}

void CoverBubble::Pop() {
    OverlayBubble::Pop();
    SetAffectedBubble(nullptr);
}

void CoverBubble::Drop() {
    OverlayBubble::Drop();
    SetAffectedBubble(nullptr);
}

} // namespace Vektal
