/*
 * Adds the intro cutscene's four component types to the registry in one call.
 */
#include "Blimks/Cutscene/CutsceneDirector.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterCutscene(Registry& registry) {
    registry.Add<CutsceneDirector, CutsceneFloatTween, DestroyIfNotCheatBuild, DestroyIfNotDevBuild>();
}

} // namespace Vektal
