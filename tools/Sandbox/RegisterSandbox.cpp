/*
 * Registers the components of the location sandbox and of the sandbox level with the engine's
 * registry together.
 */
#include "engine/Core/Registry.h"
#include "tools/Sandbox/LocationSandbox.h"
#include "tools/Sandbox/SandboxControls.h"
#include "tools/Sandbox/SandboxGame.h"
#include "tools/Sandbox/SandboxInitializer.h"

namespace Vektal {

void RegisterSandbox(Registry& registry) {
    registry.Add<LocationSandbox, SandboxControls, SandboxGame, SandboxInitializer>();
}

} // namespace Vektal
