/*
 * Registers the super manager and the four concrete super bubbles with the registry in a single
 * call.
 */
#include "Blimks/Supers/AreaSupers.h"
#include "Blimks/Supers/BounceSuperBubble.h"
#include "Blimks/Supers/SuperManager.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterSupers(Registry& registry) {
    registry.Add<SuperManager, BombSuperBubble, NorthSuperBubble, VeeSuperBubble, BounceSuperBubble>();
}

} // namespace Vektal
