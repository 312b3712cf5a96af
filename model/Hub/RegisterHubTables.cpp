/*
 * Hands the hub's table types to the registry in one call, grouped by subject. A new table needs
 * its own entry here to be registered by this function. Row types such as `LevelClassData` are not
 * passed.
 */
#include "engine/Core/Registry.h"
#include "model/Hub/BundleData.h"
#include "model/Hub/LevelTables.h"
#include "model/Hub/MapTables.h"
#include "model/Hub/TutorialTables.h"
#include "model/Hub/WardrobeTables.h"

namespace Vektal {

void RegisterHubTables(Registry& registry) {
    registry.Add<PriceDataBase, EnvironmentSelection, UnlockList, MissionRewardList, ProductList, AdDataBase>();
    registry.Add<ChestList, ChestPoolList, ChestPlacementList, BundleList>();
    registry.Add<MapBaseTypeList, InfoPopupList, MissionTypeList, LevelDataList, GenericInfoList>();
    registry.Add<DecorationList, MapBaseList, SagaMapList, ChallengeMapList>();
    registry.Add<TagList, TutorialList>();
    registry.Add<RarityList, BlimksCostumeList, BlimksWardrobeList>();
}

} // namespace Vektal
