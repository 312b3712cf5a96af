/*
 * Adds the special bubble types to the registry it is given, all in a single call.
 */
#include "BubbleShooterFramework/SpecialBubbles/BirdBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/BombBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/CoverBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/DoubleColorBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/FireballBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/FoamBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/FogBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/InertBubbles.h"
#include "BubbleShooterFramework/SpecialBubbles/IngredientBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/MorphBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/RainbowBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/RetractableSpikeBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/TripleVarnelBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/WildcardBubble.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterSpecialBubbles(Registry& registry) {
    // A new type needs its header above as well as its name here; the header alone registers
    // nothing. `CatMatBubble`, `IngredientBubbleArt` and `UnsupportedBubble` have no header of
    // their own name, so they come in with other headers: removing an include that looks unneeded
    // can break this list.
    registry.Add<BirdBubble, BombBubble, CatMatBubble, CoverBubble, DoubleColorBubble, FireballBubble, FoamBubble,
                 FogBubble, IngredientBubble, IngredientBubbleArt, MorphBubble, RainbowBubble, RetractableSpikeBubble,
                 TripleVarnelBubble, UnsupportedBubble, WildcardBubble>();
}

} // namespace Vektal
