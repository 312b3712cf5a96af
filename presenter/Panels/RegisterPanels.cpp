/*
 * Adds the coin counter, the heart counter and the name field to the registry that it is given.
 */
#include "engine/Core/Registry.h"
#include "engine/Data/Fields.h"
#include "presenter/Panels/CoinsPanelController.h"
#include "presenter/Panels/HeartsPanelController.h"
#include "presenter/Panels/PlayerName.h"

namespace Vektal {

void RegisterPanels(Registry& registry) {
    registry.Add<CoinsPanelController, HeartsPanelController, PlayerName>();
}

} // namespace Vektal
