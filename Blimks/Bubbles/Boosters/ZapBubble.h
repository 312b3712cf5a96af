#pragma once

#include "Blimks/Bubbles/ImpactPatterns.h"
#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

namespace Vektal {

/// A booster shot that clears a line of cells from where it lands, one step after another.
class ZapBubble : public SingleArtBubble {
public:
    static void Describe(Fields<ZapBubble>& fields);

    void Activate() override;

protected:
    [[nodiscard]] virtual ImpactPatterns::Pattern Line() const = 0;

private:
    void SchedulePopAtPosition(VectorHex position, float delay) const;

    Prefab m_perBubblePopVFXPrefab;
    float m_initialActivationDelay = 0.1f;
    float m_perBubblePopDelay = 0.1f;
    float m_screenshakeIntensity = 0;
    float m_perPopScreenshakeIntensity = 0;
};

/// Clears its whole row.
class HorizontalZapBubble : public ZapBubble {
protected:
    [[nodiscard]] ImpactPatterns::Pattern Line() const override;
};

/// Clears the cells straight above it, nine rows high.
class VerticalZapBubble : public ZapBubble {
protected:
    [[nodiscard]] ImpactPatterns::Pattern Line() const override { return ImpactPatterns::VerticalZap(Position()); }
};

} // namespace Vektal
