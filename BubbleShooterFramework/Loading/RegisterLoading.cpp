/*
 * Adds the `LoadingScreenLoader` component to the registry that the caller passes.
 */
#include "BubbleShooterFramework/Loading/LoadingScreenLoader.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterLoading(Registry& registry) {
    registry.Add<LoadingScreenLoader>();
}

} // namespace Vektal
