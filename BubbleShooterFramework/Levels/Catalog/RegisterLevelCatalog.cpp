/*
 * Queues the reading of the mission level table for after the first scene.
 */
#include "BubbleShooterFramework/Levels/Catalog/LevelMetaDatabase.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterLevelCatalog(Registry& registry) {
    registry.afterFirstScene.push_back(LevelMetaDatabase::Initialize);
}

} // namespace Vektal
