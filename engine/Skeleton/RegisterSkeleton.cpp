/*
 * Adds the skeleton component and the types of its data to the registry.
 */
#include "engine/Core/Registry.h"
#include "engine/Skeleton/Skeleton.h"

namespace Vektal {

void RegisterSkeleton(Registry& registry) {
    registry.Add<Skeleton>();
    registry.Add<SkeletonData>();
    registry.Add<SkeletonRig>();
}

} // namespace Vektal
