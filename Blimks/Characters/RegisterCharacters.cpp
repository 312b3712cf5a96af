#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Characters/NpcSkeletonAnimationController.h"
#include "Blimks/Characters/StubImageNpcAnimationController.h"
#include "Blimks/Characters/TrappedBlimkAnimationController.h"
#include "Blimks/Characters/VorraskMinimapNpcSpineAnimationController.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCharacters(Registry& registry) {
    registry.Add<NpcSkeletonAnimationController, NpcSkeletonGraphicController, StubImageNpcAnimationController,
                 TrappedBlimkAnimationController, VorraskMinimapNpcSpineAnimationController, CollectNpcAnimController,
                 CollectNpcGraphicController>();
}

} // namespace Vektal
