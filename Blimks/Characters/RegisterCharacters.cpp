#include "Blimks/Characters/NpcSkeletonAnimationController.h"
#include "Blimks/Characters/StubImageNpcAnimationController.h"
#include "Blimks/Characters/TrappedBlimkAnimationController.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCharacters(Registry& registry) {
    registry.Add<NpcSkeletonAnimationController, NpcSkeletonGraphicController, StubImageNpcAnimationController,
                 TrappedBlimkAnimationController>();
}

} // namespace Vektal
