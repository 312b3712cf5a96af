#pragma once

#include "Blimks/Bubbles/Board/TurnLock.h"
#include "BubbleShooterFramework/Bubbles/ArtPerColorBubble.h"

namespace Vektal {

/// Frozen without a colour until a match pops beside it. Then it takes that colour for good, and hands it on to the ice
/// around it. The turn waits for the wave.
class BlimksIceBubble : public ArtPerColorBubble, public IHandleBubblePop, public IHandleBubbleThrown {
public:
    static void Describe(Fields<BlimksIceBubble>& fields);

    void OnSpawn() override;
    void OnDespawn() override;
    void OnBubbleThrown(IBubble* thrownBubble) override { m_lastThrownColor = thrownBubble->GetBubbleColorMask(); }
    void OnBubblePopped(IBubble* bubble) override;

    [[nodiscard]] bool IsRevealed() const { return m_isRevealed; }
    /// Of two requests the one that is due first holds, with its colour.
    void ScheduleReveal(BubbleColorMask color, float delay);
    /// In the colour last scheduled.
    void Reveal();

private:
    /// Colourless if the popped bubble and the last shot do not settle on one.
    [[nodiscard]] BubbleColorMask ChooseColor(BubbleColorMask poppedColors) const;
    Routine RevealAfter(float delay);
    void CancelReveal();

    Prefab m_shiftEffectPrefab;
    AudioClip m_revealSFX;
    float m_revealDelay = 0;
    float m_revealInterval = 0.1f;

    bool m_isRevealed = false;
    BubbleColorMask m_lastThrownColor = BubbleColorMask::colorless;
    BubbleColorMask m_scheduledRevealColor = BubbleColorMask::colorless;
    double m_revealTime = 0;
    RoutineHandle m_countdown;
    /// Held while a reveal is pending.
    std::optional<TurnLock> m_turnLock;
};

} // namespace Vektal
