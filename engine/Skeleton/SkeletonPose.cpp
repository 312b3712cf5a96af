#include "engine/Skeleton/SkeletonPose.h"

namespace Vektal {

void SkeletonPose::BlendTowards(const SkeletonPose& other, float amount) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        BonePose& bone = bones[i];
        bone.move = Lerp(bone.move, other.bones[i].move, amount);
        // The short way round, or a clip that ends on a somersault would unwind it.
        bone.turn += DeltaAngle(bone.turn, other.bones[i].turn) * amount;
        bone.scale = Lerp(bone.scale, other.bones[i].scale, amount);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].color = Lerp(slots[i].color, other.slots[i].color, amount);
    }
}

} // namespace Vektal
