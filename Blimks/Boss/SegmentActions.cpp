/*
 * Lets a state graph ask a segmented shooter whether its segment is clear, and move it on to the
 * next one.
 */
#include "Blimks/Boss/SegmentActions.h"

#include "Blimks/Boss/SegmentedBubbleShooter.h"
#include "engine/Data/Fields.h"

namespace Vektal {

SegmentedBubbleShooter* SegmentedBubbleShooterAction::GetSegmentedBubbleShooter() const {
    return dynamic_cast<SegmentedBubbleShooter*>(GetBubbleShooter());
}

bool SegmentedBubbleShooterIsSegmentClear::Test() const {
    // The cast to a reference throws on any other kind of shooter, where the pointer cast above
    // gives null.
    return dynamic_cast<SegmentedBubbleShooter&>(*GetBubbleShooter()).IsSegmentClear();
}

void SegmentedBubbleShooterLoadNextSegment::Describe(Fields<SegmentedBubbleShooterLoadNextSegment>& fields) {
    fields.Add("noSegmentEvent", &SegmentedBubbleShooterLoadNextSegment::m_noSegmentEvent);
}

void SegmentedBubbleShooterLoadNextSegment::OnEnter() {
    SegmentedBubbleShooter* shooter = GetSegmentedBubbleShooter();
    // Listening comes first, so the event is not missed even if it is raised before
    // LoadNextSegment returns.
    Listen(shooter, &SegmentedBubbleShooter::SegmentLoadedEvent, [this] { Finish(); });
    if (!shooter->LoadNextSegment()) {
        SendEvent(m_noSegmentEvent);
    }
}

} // namespace Vektal
