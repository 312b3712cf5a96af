/*
 * Adds the prize bubbles and the negative pop effect's art to the registry that the caller passes
 * in, all in a single call.
 */
#include "Blimks/Bubbles/Prizes/PlusBubble.h"
#include "Blimks/Bubbles/Prizes/PopEffectNegativeBubbleArt.h"
#include "Blimks/Bubbles/Prizes/PrimeExplodeBubble.h"
#include "Blimks/Bubbles/Prizes/RainbowRockBubble.h"
#include "Blimks/Bubbles/Prizes/SuperFillBubble.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterPrizeBubbles(Registry& registry) {
    registry.Add<PlusBubble, PopEffectNegativeBubbleArt, PrimeExplodeBubble, RainbowRockBubble, SuperFillBubble>();
}

} // namespace Vektal
