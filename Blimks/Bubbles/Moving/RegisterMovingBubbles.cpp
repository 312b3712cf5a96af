/*
 * Enters the moving bubbles in the registry, along with the art poolables, the dummy lily pad and
 * the editor script that belong to them. Each call takes one group, and the first also holds
 * FreeFloatingBubble and ButterflyBubble.
 */
#include "Blimks/Bubbles/Moving/BubbleSpawner.h"
#include "Blimks/Bubbles/Moving/ButterflyBubble.h"
#include "Blimks/Bubbles/Moving/DragonflyBubble.h"
#include "Blimks/Bubbles/Moving/DragonflyBubbleArtPoolable.h"
#include "Blimks/Bubbles/Moving/FreeFloatingBubble.h"
#include "Blimks/Bubbles/Moving/LillyPadBubble.h"
#include "Blimks/Bubbles/Moving/ThreeWayBlastBubble.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterMovingBubbles(Registry& registry) {
    registry.Add<FreeFloatingBubble, ButterflyBubble, BubbleSpawner, BubbleSpawnerArtPoolable>();
    registry.Add<LillyPadBubble, LillyPadDummyBubble, LillypadBubbleArtPoolable>();
    registry.Add<DragonflyBubble, DragonflyBubbleArtPoolable>();
    registry.Add<ThreeWayBlastBubble, ThreeWayBubbleArtPoolable, ThreeWayBlastEditorScript>();
}

} // namespace Vektal
