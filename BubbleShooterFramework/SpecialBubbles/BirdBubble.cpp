/*
 * Schedules its own pop in two cases: soon after a shot touches it, and later when a neighbour's
 * pop leaves it without a perch.
 */
#include "BubbleShooterFramework/SpecialBubbles/BirdBubble.h"

#include "engine/Data/Fields.h"

namespace Vektal {

namespace {
constexpr float StartledDelay = 0.05f;
constexpr float LeftAloneDelay = 0.7f;
} // namespace

void BirdBubble::Describe(Fields<BirdBubble>& fields) {
    fields.Base<SingleArtBubble>();
}

void BirdBubble::OnBubbleTouchBeforeActivation(IBubble* /*thrownBubble*/) {
    if (IsPoppable()) {
        SchedulePop(StartledDelay, true);
    }
}

void BirdBubble::OnBubblePopped(IBubble* /*bubble*/) {
    // Other birds are no perch, so two birds left side by side both go. With no neighbours at all
    // the test also holds.
    const auto isPerch = [this](const IBubble* neighbor) {
        return !neighbor->IsPopped() && neighbor->GetBubbleType() != GetBubbleType();
    };
    if (!IsLeaving() && std::ranges::none_of(GetBoard()->GetNeighborBubbles(Position()), isPerch)) {
        SchedulePop(LeftAloneDelay, false);
    }
}

} // namespace Vektal
