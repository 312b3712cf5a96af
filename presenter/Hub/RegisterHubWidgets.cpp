/*
 * Makes the hub's gates, depth effects, button, scene components and level locks known to the
 * registry, so that each can be created from data.
 */
#include "engine/Core/Registry.h"
#include "presenter/Hub/ContentGates.h"
#include "presenter/Hub/DepthLayers.h"
#include "presenter/Hub/HubUIButton.h"
#include "presenter/Hub/SceneComponents.h"
#include "presenter/Hub/UnlockByLevel.h"

namespace Vektal {

void RegisterHubWidgets(Registry& registry) {
    registry.Add<CheckShopContent, CheckEventsContent, CheckEnvironment>();
    registry
        .Add<ParallaxLayer, GyroController, HubUIButton, SceneMusic, SceneSignal, UnlockByLevel, UnlockTabByLevel>();
}

} // namespace Vektal
