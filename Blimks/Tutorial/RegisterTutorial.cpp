/*
 * Registers the tutorial components and graph actions, and gives `SuperAndBoosterTutorials` a
 * function that looks up `FtueManager` when called, so registration can come before the manager
 * exists.
 */
#include "Blimks/Tutorial/CinematicDialogues.h"
#include "Blimks/Tutorial/FtueInitializer.h"
#include "Blimks/Tutorial/FtueManager.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterTutorial(Registry& registry) {
    SuperAndBoosterTutorials::TellWhereTheyAre(
        []() -> const SuperAndBoosterTutorials* { return FtueManager::Instance(); });
    registry.Add<FtueManager, FtueInitializer, FtueSuperFillButton, DoDialogueAction, DoesDialogExistAction>();
}

} // namespace Vektal
