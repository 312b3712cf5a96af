/*
 * Schedules delayed pops along a line of cells, then the zap's own pop. The derived class supplies
 * the line with a step for each cell, and the step sets the delay. In each cell the bubbles are
 * filtered before they are given the zap's effect and their pop.
 */
#include "Blimks/Bubbles/Boosters/ZapBubble.h"

#include "Blimks/Bubbles/Magic/BlimksMagicMirrorBubble.h"
#include "Blimks/Bubbles/Obstacles/GhostBubble.h"
#include "Blimks/Bubbles/Prizes/PrimeExplodeBubble.h"
#include "BubbleShooterFramework/Effects/ScreenShake.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

constexpr float OwnPopDelay = 0.05f;

/// A zap also takes some that no match could.
bool IsZappable(const IBubble& bubble) {
    // A poppable bubble already scheduled keeps its earlier pop. The classes below are accepted
    // even when they report that they are not poppable.
    if (bubble.IsPoppable()) {
        return !bubble.IsScheduledToPop();
    }
    return dynamic_cast<const GhostBubble*>(&bubble) != nullptr ||
           dynamic_cast<const BlimksMagicMirrorBubble*>(&bubble) != nullptr ||
           dynamic_cast<const PrimeExplodeBubble*>(&bubble) != nullptr;
}

} // namespace

void ZapBubble::Describe(Fields<ZapBubble>& fields) {
    fields.Base<SingleArtBubble>();
    fields.Add("m_perBubblePopVFXPrefab", &ZapBubble::m_perBubblePopVFXPrefab);
    fields.Add("m_initialActivationDelay", &ZapBubble::m_initialActivationDelay);
    fields.Add("m_perBubblePopDelay", &ZapBubble::m_perBubblePopDelay);
    fields.Add("m_screenshakeIntensity", &ZapBubble::m_screenshakeIntensity);
    fields.Add("m_perPopScreenshakeIntensity", &ZapBubble::m_perPopScreenshakeIntensity);
}

void ZapBubble::Activate() {
    for (const auto& [cell, step] : Line()) {
        // With both delays at their default of 0.1, step 1 pops after 0.2 seconds and step 3 after
        // 0.4.
        const float delay = m_initialActivationDelay + m_perBubblePopDelay * static_cast<float>(step);
        SchedulePopAtPosition(cell, delay);
        ScreenShake::Screenshake(m_perPopScreenshakeIntensity, delay);
    }
    SchedulePop(OwnPopDelay, false);
    ScreenShake::Screenshake(m_screenshakeIntensity, OwnPopDelay);
    SingleArtBubble::Activate();
}

void ZapBubble::SchedulePopAtPosition(VectorHex position, float delay) const {
    for (IBubble* bubble : GetBoard()->GetCells(position)) {
        // A hidden ghost ends the work on this cell, so bubbles listed after it are spared too.
        if (const auto* ghost = dynamic_cast<GhostBubble*>(bubble); ghost != nullptr && !ghost->IsVisible()) {
            return;
        }
        auto* target = dynamic_cast<BaseBubble*>(bubble);
        // The type test spares the zap itself and any other of its type.
        if (target != nullptr && target->GetBubbleType() != GetBubbleType() && IsZappable(*target)) {
            target->SetOverridePopEffectPrefab(m_perBubblePopVFXPrefab);
            target->SetWasPoppedBy(PopCondition::Destroyed);
            target->SchedulePop(delay, target->IsChainable());
        }
    }
}

ImpactPatterns::Pattern HorizontalZapBubble::Line() const {
    ImpactPatterns::Pattern line = ImpactPatterns::HorizontalZap(Position());
    // The pattern reaches a fixed distance both ways, past the board's edges. Without this,
    // `Activate` would also start a screen shake for each cell outside.
    std::erase_if(line, [this](const auto& impact) { return !GetBoard()->IsValidGridPosition(impact.cell); });
    return line;
}

} // namespace Vektal
