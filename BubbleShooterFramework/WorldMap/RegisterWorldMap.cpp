/*
 * Registers the map's components and the rating counter by type alone, while the title controller,
 * which lives in the Framework namespace, is given its name in data explicitly.
 */
#include "BubbleShooterFramework/WorldMap/AuxiliarTitleLoad.h"
#include "BubbleShooterFramework/WorldMap/BaseWorldMap.h"
#include "BubbleShooterFramework/WorldMap/RateThisAppManager.h"
#include "BubbleShooterFramework/WorldMap/TitleScreenController.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterWorldMap(Registry& registry) {
    registry.Add<BaseWorldMap, BaseMapLevelButton, WorldMapInitializer, RateThisAppManager, AuxiliarTitleLoad>();
    registry.AddAs("FrameworkTitleScreenController", TypeOf<Framework::TitleScreenController>());
}

} // namespace Vektal
