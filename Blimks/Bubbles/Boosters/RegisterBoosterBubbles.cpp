/*
 * Registers the concrete booster bubbles; `ZapBubble` is abstract, so it has no place in the list.
 */
#include "Blimks/Bubbles/Boosters/ColorClearBoosterBubble.h"
#include "Blimks/Bubbles/Boosters/ZapBubble.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterBoosterBubbles(Registry& registry) {
    registry.Add<HorizontalZapBubble, VerticalZapBubble, ColorClearBoosterBubble>();
}

} // namespace Vektal
