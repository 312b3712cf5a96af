#pragma once

#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"
#include "BubbleShooterFramework/Colors/ColorPairs.h"

namespace Vektal {

/// The booster shot that lands on the bubble it hits. `ColorClearBoosterBubbleManager` does the clearing.
class ColorClearBoosterBubble : public SingleArtBubble {
public:
    /// Above any overlay, so that it displaces nothing.
    static constexpr int BoosterLayer = 2;

    static void Describe(Fields<ColorClearBoosterBubble>& fields);

    [[nodiscard]] int Layer() const override { return BoosterLayer; }
    [[nodiscard]] bool LandsOnHitBubble() const override { return true; }
    /// Not at nothing, and not at what must be cut loose: the booster would be wasted.
    [[nodiscard]] bool CanBeFiredAt(const IBubble* hitBubble, int waypointCount) const override;

    [[nodiscard]] float InitialScreenshakeIntensity() const { return m_initialScreenshakeIntensity; }
    /// For a bubble that it clears; one of several colours counts as colourless. May be none.
    [[nodiscard]] Prefab PopEffectFor(BubbleColorMask colors) const;

private:
    std::vector<ColorObjectPair> m_popEffectPrefabPairs;
    float m_initialScreenshakeIntensity = 0;
};

} // namespace Vektal
