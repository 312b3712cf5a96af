#pragma once

#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "engine/Data/Fields.h"

namespace Vektal {

/// Names the shooter of a scene that holds its own.
class SegmentedBubbleShooterInitializer : public Component {
public:
    static void Describe(Fields<SegmentedBubbleShooterInitializer>& fields) {
        fields.Add("m_bubbleShooter", &SegmentedBubbleShooterInitializer::m_bubbleShooter);
    }

    [[nodiscard]] BubbleShooter* GetBubbleShooter() const { return m_bubbleShooter; }

private:
    Ref<BubbleShooter> m_bubbleShooter;
};

} // namespace Vektal
