#pragma once

#include "BubbleShooterFramework/Shooter/BubbleShooterAction.h"

// The steps of a state graph that go from one segment to the next. Only for a segmented shooter.
namespace Vektal {

class SegmentedBubbleShooter;

class SegmentedBubbleShooterAction : public BubbleShooterAction {
protected:
    [[nodiscard]] SegmentedBubbleShooter* GetSegmentedBubbleShooter() const;
};

class SegmentedBubbleShooterIsSegmentClear : public BubbleShooterTestAction {
    [[nodiscard]] bool Test() const override;
};

/// Finishes when the segment is on the board. After the last one it sends `noSegmentEvent` instead.
class SegmentedBubbleShooterLoadNextSegment : public SegmentedBubbleShooterAction {
public:
    static void Describe(Fields<SegmentedBubbleShooterLoadNextSegment>& fields);
    void OnEnter() override;

private:
    GraphEvent m_noSegmentEvent;
};

} // namespace Vektal
