#pragma once

#include "BubbleShooterFramework/Bubbles/ColoredBubbleBase.h"
#include "BubbleShooterFramework/Colors/ColorPairs.h"

namespace Vektal {

/// The plain bubble, with one art and one pop effect for each colour. A colour without art shows nothing.
class ColoredBubble : public ColoredBubbleBase {
public:
    static void Describe(Fields<ColoredBubble>& fields);

    void SetBubbleColorMask(BubbleColorMask colors) override;
    /// None while it is colourless.
    [[nodiscard]] Prefab PopEffectPrefab() const override;
    void Normalize() override;

private:
    void WarnOfHiddenArt();

    std::vector<ColorObjectPlacement> m_artPrefabPairs;
    /// A colour that is not listed pops with the bubble's general effect.
    std::vector<ColorObjectPair> m_popEffectPrefabPairs;
    Prefab m_randomBubbleArtPrefab;
};

} // namespace Vektal
