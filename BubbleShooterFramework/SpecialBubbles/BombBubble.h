#pragma once

#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

namespace Vektal {

/// The base of the bubbles that go off when a shot lands beside them, once that shot has made its match.
class BlastBubble : public SingleArtBubble,
                    public IHandleBubbleTouchBeforeActivation,
                    public IHandleBubbleTouchAfterActivation {
public:
    static void Describe(Fields<BlastBubble>& fields);

    void OnSpawn() override;
    void OnBubbleTouchBeforeActivation(IBubble* /*thrownBubble*/) override { m_isTouchedByThrownBubble = true; }
    void OnBubbleTouchAfterActivation(IBubble* thrownBubble) override;

protected:
    /// Schedules the pop of every other poppable bubble in those cells, and sets off the chainable ones.
    void Blast(std::span<const VectorHex> cells, float delay);
    /// Pops at the end of the frame, and raises `ActivateEvent`.
    void GoOff();

private:
    bool m_isTouchedByThrownBubble = false;
};

/// A bomb on the board, which pops its six neighbours.
class BombBubble : public BlastBubble {
public:
    static void Describe(Fields<BombBubble>& fields);

    void Activate() override;

private:
    float m_delay = 0.4f;
};

} // namespace Vektal
