#include "Blimks/Tutorial/CinematicDialogues.h"
#include "Blimks/Tutorial/FtueInitializer.h"
#include "Blimks/Tutorial/FtueManager.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterTutorial(Registry& registry) {
    registry.Add<FtueManager, FtueInitializer, FtueSuperFillButton, DoDialogueAction, DoesDialogExistAction>();
}

} // namespace Vektal
