#pragma once

#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"
#include "engine/Tween/Curve.h"

namespace Vektal {

/// A coloured bubble in a flower. When a turn ends with nothing but its own kind around it, it zigzags upwards until
/// something stops it, and the turn waits.
class FreeFloatingBubble : public ColoredBubble, public IHandleTurnStart, public IHandleTurnEnd {
public:
    static void Describe(Fields<FreeFloatingBubble>& fields);

    void OnTurnStart() override { m_liftFlipped = false; }
    void OnTurnEnd() override;
    [[nodiscard]] bool IsLayer() const override { return true; }

protected:
    Routine PopAnimationSequence() override;

private:
    [[nodiscard]] bool IsFree() const;
    /// Each call prefers the other side than the last.
    std::optional<VectorHex> ChooseCellAbove();
    Routine LiftSequence();
    void ShowMoving(bool isMoving) const;

    AudioClip m_hoverAudioClip;
    Curve m_floatCurve;
    /// Seconds for one row.
    float m_liftSpeed = 1;

    bool m_liftFlipped = false;
};

} // namespace Vektal
