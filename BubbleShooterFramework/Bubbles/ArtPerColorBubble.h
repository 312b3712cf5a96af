#pragma once

#include "BubbleShooterFramework/Bubbles/BaseBubble.h"
#include "BubbleShooterFramework/Colors/ColorPairs.h"

namespace Vektal {

/// The base of the bubbles that begin without a colour and take one in play. A colour without art shows nothing.
class ArtPerColorBubble : public BaseBubble {
public:
    static void Describe(Fields<ArtPerColorBubble>& fields);

    void OnSpawn() override;
    void SetBubbleColorMask(BubbleColorMask colors) override;
    [[nodiscard]] Prefab PopEffectPrefab() const override;

private:
    std::vector<ColorObjectPlacement> m_artPrefabPairs;
    /// A colour that is not listed pops with the bubble's general effect.
    std::vector<ColorObjectPair> m_popEffectPrefabPairs;
};

} // namespace Vektal
