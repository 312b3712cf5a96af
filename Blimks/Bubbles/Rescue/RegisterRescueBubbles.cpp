/*
 * Adds the captive cells, the item bubble and the Droffle art to the registry, one call for each.
 */
#include "Blimks/Bubbles/Rescue/DroffleBubbleArtPoolable.h"
#include "Blimks/Bubbles/Rescue/ItemBubble.h"
#include "Blimks/Bubbles/Rescue/NpcBubble.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterRescueBubbles(Registry& registry) {
    registry.Add<NpcBubble>();
    registry.Add<ItemBubble>();
    registry.Add<DroffleBubbleArtPoolable>();
}

} // namespace Vektal
