/*
 * Registers the base and coloured bubble types with the registry, along with the bubble database.
 */
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterBubbles(Registry& registry) {
    registry.Add<BubbleDatabase, BaseBubble, ColoredBubble>();
}

} // namespace Vektal
