/*
 * Adds both tutorial types to the given registry in a single call.
 */
#include "engine/Core/Registry.h"
#include "presenter/Tutorial/GameplayTutorials.h"
#include "presenter/Tutorial/TutorialManager.h"

namespace Vektal {

void RegisterStepTutorial(Registry& registry) {
    registry.Add<TutorialManager, GameplayTutorials>();
}

} // namespace Vektal
