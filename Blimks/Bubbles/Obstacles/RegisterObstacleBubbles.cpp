/*
 * Enters the glass, ice, ghost, spike and wood bubbles in the registry with a single call.
 */
#include "Blimks/Bubbles/Obstacles/BlimksIceBubble.h"
#include "Blimks/Bubbles/Obstacles/BlockBubbles.h"
#include "Blimks/Bubbles/Obstacles/GhostBubble.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterObstacleBubbles(Registry& registry) {
    registry.Add<BlimksGlassBubble, BlimksIceBubble, GhostBubble, SpikeBubble, WoodBubble>();
}

} // namespace Vektal
