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
    registry.Add<FreeFloatingBubble>();
    registry.Add<LillyPadBubble>();
    registry.Add<LillyPadDummyBubble>();
    registry.Add<LillypadBubbleArtPoolable>();
    registry.Add<DragonflyBubble>();
    registry.Add<DragonflyBubbleArtPoolable>();
    registry.Add<BubbleSpawner>();
    registry.Add<BubbleSpawnerArtPoolable>();
    registry.Add<ButterflyBubble>();
    registry.Add<ThreeWayBlastBubble>();
    registry.Add<ThreeWayBubbleArtPoolable>();
    registry.Add<ThreeWayBlastEditorScript>();
}

} // namespace Vektal
