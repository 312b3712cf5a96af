/*
 * Adds this folder's level-dressing components to the registry in one call, so its caller has to
 * name none of them.
 */
#include "Blimks/LevelDressing/LocationBackgroundSetter.h"
#include "Blimks/LevelDressing/PlayMusicInGameplay.h"
#include "Blimks/LevelDressing/WinCelebrationBackground.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterLevelDressing(Registry& registry) {
    registry.Add<LocationBackgroundSetter, PlayMusicInGameplay, WinCelebrationBackground>();
}

} // namespace Vektal
