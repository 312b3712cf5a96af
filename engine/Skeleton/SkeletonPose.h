#pragma once

#include "engine/Core/Math.h"

#include <vector>

namespace Vektal {

/// How far a bone is from where the rig puts it, in picture pixels and degrees.
struct BonePose {
    Vec2 move{0};
    float turn = 0;
    Vec2 scale{1};
};

struct SlotPose {
    /// An index into the slot's pictures.
    std::size_t picture = 0;
    Color color;
};

/// One moment of a skeleton, in the order of its rig's bones and slots.
struct SkeletonPose {
    /// Draws this pose back towards `other`. Pictures cannot be blended, so they stay.
    void BlendTowards(const SkeletonPose& other, float amount);

    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
};

} // namespace Vektal
