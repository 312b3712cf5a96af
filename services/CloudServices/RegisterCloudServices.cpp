/*
 * Registers the configuration data with its controllers, and queues a start-up step that creates
 * the core services before connecting them, ahead of the first scene.
 */
#include "engine/Core/Registry.h"
#include "engine/Data/Fields.h"
#include "services/CloudServices/CoreServices.h"
#include "services/CloudServices/EconomyController.h"
#include "services/CloudServices/LeaderboardController.h"
#include "services/CloudServices/RemoteConfigController.h"

namespace Vektal {

void RegisterCloudServices(Registry& registry) {
    registry.Add<ConfigData, RemoteConfigController, EconomyController, LeaderboardController>();
    registry.beforeFirstScene.push_back([] {
        CoreServices::Create();
        CoreServices::Connect();
    });
}

} // namespace Vektal
