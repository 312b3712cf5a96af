/*
 * Adds DebugConsole to the registry it is given, and nothing else.
 */
#include "engine/Core/Registry.h"
#include "engine/Data/Fields.h"
#include "tools/DebugConsole/DebugConsole.h"

namespace Vektal {

void RegisterDebugConsole(Registry& registry) {
    registry.Add<DebugConsole>();
}

} // namespace Vektal
