/*
 * Hands the HUD's component types to the registry in one call; a new HUD component needs its
 * header included here and its name in the template list to be registered with them.
 */
#include "Blimks/Hud/BlimksGameplayHud.h"
#include "Blimks/Hud/BlimksSuperMeterHud.h"
#include "Blimks/Hud/BoosterInfoHud.h"
#include "Blimks/Hud/BossHud.h"
#include "Blimks/Hud/GameplayHudSlide.h"
#include "Blimks/Hud/InGameBoosterHud.h"
#include "Blimks/Hud/MissionBar.h"
#include "Blimks/Hud/MoreBubblesInGameBoosterButton.h"
#include "Blimks/Hud/ObjectiveHuds.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterHud(Registry& registry) {
    registry.Add<BlimksGameplayHud, BlimksSuperMeterHud, InGameBoosterHud, MoreBubblesInGameBoosterButton,
                 GameplayBubbleObjectiveHud, GameplayItemObjectiveHud, BossHud, GameplayHudSlide, MissionBar,
                 BoosterInfoHud>();
}

} // namespace Vektal
