/*
 * Adds the map's views, controllers and avatar, for saga and challenge alike, to the registry that
 * the caller hands in.
 */
#include "engine/Core/Registry.h"
#include "presenter/Map/EhSagaMap.h"
#include "presenter/Map/MapAvatar.h"
#include "presenter/Map/MapCellView.h"
#include "presenter/Map/MapController.h"

namespace Vektal {

void RegisterMap(Registry& registry) {
    registry.Add<EhSagaMap, EhChallengeMap, SagaMapCellView, ChallengeMapCellView, MapBaseController, MapAvatar,
                 SagaMapController, ChallengeMapController>();
}

} // namespace Vektal
