/*
 * Holds the steps that the supers share: putting on their art, telling the board that a super went
 * off, and scheduling other bubbles to pop. For supers that land, Activate runs the sequence and
 * leaves the choice of cells to SchedulePops.
 */
#include "Blimks/Supers/BaseSuperBubble.h"

#include "Blimks/Bubbles/Board/BlimkBoard.h"
#include "BubbleShooterFramework/Effects/ScreenShake.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void BaseSuperBubble::Describe(Fields<BaseSuperBubble>& fields) {
    fields.Base<BaseBubble>();
    fields.Add("m_artPrefab", &BaseSuperBubble::m_artPrefab);
}

void BaseSuperBubble::OnSpawn() {
    SetArt(m_artPrefab);
    BaseBubble::OnSpawn();
}

void BaseSuperBubble::AnnounceSuperActivated() {
    // On any other kind of board the error is logged and the activation still goes on.
    if (auto* board = dynamic_cast<BlimkBoard*>(GetBoard())) {
        board->AnnounceSuperActivated(this);
    } else {
        Log::Error("Missing a BlimkBoard. BombBubble cannot announce that a super has been activated.");
    }
}

bool BaseSuperBubble::TrySchedulePop(IBubble& bubble, float delay) {
    // A refused bubble is left untouched, which lets SchedulePopAt count only real pops.
    if (bubble.IsDropped() || bubble.IsPopped() || !bubble.IsPoppable()) {
        return false;
    }
    bubble.SchedulePop(delay, bubble.IsChainable());
    return true;
}

void AreaSuperBubble::Describe(Fields<AreaSuperBubble>& fields) {
    fields.Base<BaseSuperBubble>();
    fields.Add("m_perBubblePopVFXPrefab", &AreaSuperBubble::m_perBubblePopVFXPrefab);
    fields.Add("m_effectDelay", &AreaSuperBubble::m_effectDelay);
    fields.Add("m_initialScreenshake", &AreaSuperBubble::m_initialScreenshake);
}

// The pattern is scheduled before the super itself, so the pop with delay 0 is the last one set
// for it.
void AreaSuperBubble::Activate() {
    AnnounceSuperActivated();
    ScreenShake::Screenshake(m_initialScreenshake);
    SchedulePops();
    SchedulePop(0, false);
    BaseSuperBubble::Activate();
}

int AreaSuperBubble::SchedulePopAt(VectorHex position, float delay) {
    int count = 0;
    for (IBubble* each : GetBoard()->GetCells(position)) {
        auto* bubble = dynamic_cast<BaseBubble*>(each);
        // The super may sit in one of its own cells, and must be skipped there because Activate
        // schedules its pop. The effect is replaced only once a pop is scheduled, so a locked
        // bubble keeps its own.
        if (bubble != nullptr && bubble != this && TrySchedulePop(*bubble, delay)) {
            bubble->SetOverridePopEffectPrefab(m_perBubblePopVFXPrefab);
            ++count;
        }
    }
    return count;
}

} // namespace Vektal
