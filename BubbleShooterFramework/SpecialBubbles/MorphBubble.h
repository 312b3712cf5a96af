#pragma once

#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

namespace Vektal {

/// Changes colour at each turn's start. It goes round the level's colours in an order of its own, and skips those that
/// only morph bubbles have left.
class MorphBubble : public SingleArtBubble, public IHandleTurnStart {
public:
    static void Describe(Fields<MorphBubble>& fields);

    void OnSpawn() override;
    void OnTurnStart() override;
    void SetBubbleColorMask(BubbleColorMask colors) override;

private:
    [[nodiscard]] BubbleColorMask ColorsOfOtherKinds() const;
    void ShowColor() const;

    AudioClip m_morphSfx;
    std::vector<BubbleColorMask> m_colorSequence;
    std::size_t m_currentColorIndex = 0;
};

} // namespace Vektal
