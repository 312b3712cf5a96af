#include "engine/Core/Registry.h"
#include "tools/Sandbox/SandboxGame.h"
#include "tools/Sandbox/SandboxInitializer.h"

namespace Vektal {

void RegisterSandbox(Registry& registry) {
    registry.Add<SandboxGame, SandboxInitializer>();
}

} // namespace Vektal
