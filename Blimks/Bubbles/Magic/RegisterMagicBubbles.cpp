/*
 * Adds the duplicator, the cauldron with its art, and the mirror to the registry in a single call.
 */
#include "Blimks/Bubbles/Magic/BlimksDuplicatorBubble.h"
#include "Blimks/Bubbles/Magic/BlimksMagicCauldronBubble.h"
#include "Blimks/Bubbles/Magic/BlimksMagicMirrorBubble.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterMagicBubbles(Registry& registry) {
    registry.Add<BlimksDuplicatorBubble, BlimksMagicCauldronBubble, BlimksMagicCauldronBubbleArtPoolable,
                 BlimksMagicMirrorBubble>();
}

} // namespace Vektal
