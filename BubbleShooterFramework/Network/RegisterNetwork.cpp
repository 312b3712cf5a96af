/*
 * Adds the no-internet handler's component type to the engine's registry.
 */
#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterNetwork(Registry& registry) {
    registry.Add<NetworkServiceErrorHandler>();
}

} // namespace Vektal
