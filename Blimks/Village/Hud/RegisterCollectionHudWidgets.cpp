/*
 * Adds a smaller set of HUD types, without CollectionHudManager, to the given registry;
 * RegisterCollectionHud lists these too.
 */
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Hud/NewBoosterUnlockedPopup.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCollectionHudWidgets(Registry& registry) {
    registry.Add<CollectionHudHider, CollectionShopButton, CoinCountHud, PlayButtonHud, NewBoosterUnlockedPopup>();
}

} // namespace Vektal
