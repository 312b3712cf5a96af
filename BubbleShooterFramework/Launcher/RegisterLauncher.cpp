/*
 * Makes the launcher and its aim-line components known to the given registry.
 */
#include "BubbleShooterFramework/Launcher/BubbleLauncher.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterLauncher(Registry& registry) {
    registry.Add<BubbleLauncher, AimLine, NormalAimLine, AimLineCircle>();
}

} // namespace Vektal
