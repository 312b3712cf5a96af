/*
 * Adds the shake component and its constants asset to the registry.
 */
#include "BubbleShooterFramework/Effects/ScreenShake.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterScreenShake(Registry& registry) {
    registry.Add<ScreenShake, ScreenShakeConstants>();
}

} // namespace Vektal
