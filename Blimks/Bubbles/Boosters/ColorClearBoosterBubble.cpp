/*
 * Decides which hits the colour-clear shot accepts and looks up the pop effect for a cleared
 * bubble's colour, from pairs loaded as data.
 */
#include "Blimks/Bubbles/Boosters/ColorClearBoosterBubble.h"

#include "Blimks/Bubbles/BubbleType.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void ColorClearBoosterBubble::Describe(Fields<ColorClearBoosterBubble>& fields) {
    fields.Base<SingleArtBubble>();
    fields.Add("popEffectPrefabPairs", &ColorClearBoosterBubble::m_popEffectPrefabPairs);
    fields.Add("m_initialScreenshakeIntensity", &ColorClearBoosterBubble::m_initialScreenshakeIntensity);
}

bool ColorClearBoosterBubble::CanBeFiredAt(const IBubble* hitBubble, int /*waypointCount*/) const {
    constexpr std::array immune{BubbleType::FreezeBall, BubbleType::ItemBubble, BubbleType::NpcBubble};
    // The null test comes first because the count reads the type of the bubble hit.
    return hitBubble != nullptr && std::ranges::count(immune, hitBubble->GetBubbleType()) == 0;
}

Prefab ColorClearBoosterBubble::PopEffectFor(BubbleColorMask colors) const {
    const ColorObjectPair* pair =
        FindForColor(m_popEffectPrefabPairs, HasMultipleColors(colors) ? BubbleColorMask::colorless : colors);
    // The manager sets no override for an empty prefab, so that bubble keeps its own effect.
    return pair != nullptr ? pair->gameObject : Prefab();
}

} // namespace Vektal
