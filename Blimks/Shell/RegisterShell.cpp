/*
 * Registers the shell's three component types with the engine's registry in a single call.
 */
#include "Blimks/Shell/ExitOnBackKey.h"
#include "Blimks/Shell/LoadingScreenTips.h"
#include "Blimks/Shell/VersionScript.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterShell(Registry& registry) {
    registry.Add<ExitOnBackKey, LoadingScreenTips, VersionScript>();
}

} // namespace Vektal
