/*
 * Leaves the map, either into a level or to the shop tab.
 */
#include "presenter/Hub/HubNavigation.h"

#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "engine/Core/Scenes.h"
#include "engine/UI/Containers/Tab.h"

namespace Vektal::HubNavigation {

void PlayLevel(int levelNumber) {
    // Level 1 is configured as index 0. The settings below must be written before PlayLevel starts
    // the scene, and they replace values left by an earlier game.
    BlimkGameInitializer::ConfigureRegularLevel(levelNumber - 1);
    BaseGameInitializer::SetLevelConfiguration(BlimkGameInitializer::isReplayKey, false);
    BaseGameInitializer::SetLevelConfiguration(BlimkGameInitializer::customSuperType, "");
    BaseGameInitializer::PlayLevel(GameplayScene);
}

void OpenShop() {
    if (const Node* tab = Scenes::FindWithTag("TabShop")) {
        tab->GetComponent<Tab>()->SetIsOn(true);
    }
}

} // namespace Vektal::HubNavigation
