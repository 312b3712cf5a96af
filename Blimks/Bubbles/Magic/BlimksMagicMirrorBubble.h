#pragma once

#include "BubbleShooterFramework/Bubbles/OverlayBubble.h"

namespace Vektal {

/// Gives the bubble below another of the board's colours when an ordinary shot lands or a match pops beside it, at most
/// once a turn, and then lets it try for a match. Nothing pops it but the end of its bubble, or a direct hit.
class BlimksMagicMirrorBubble : public OverlayBubble, public IHandleBubbleLanded, public IHandleBubblePop {
public:
    static void Describe(Fields<BlimksMagicMirrorBubble>& fields);

    void OnSpawn() override;
    void OnDespawn() override;
    void Update() override;
    void OnTurnStart() override;
    void OnBubbleLanded(IBubble* thrownBubble) override;
    void OnBubblePopped(IBubble* bubble) override;
    void Pop() override;
    void Drop() override;
    // Its animator has to keep up with the colour off the screen too.
    void HandleOnScreenEnter() override {}
    void HandleOnScreenExit() override {}

    /// Both are its bubble's.
    [[nodiscard]] BubbleColorMask GetBubbleColorMask() const override;
    void SetBubbleColorMask(BubbleColorMask colors) override;

    void RerollColor();
    /// One of the pool other than its own, if there is one.
    [[nodiscard]] BubbleColorMask GetNextColor(BubbleColorMask colorPool) const;
    void UpdateArt();

private:
    void OnAttached(IBubble& bubble) override;
    void OnAffectedBubbleDropped(IBubble* bubble);
    /// Lets go of its bubble, and returns it if that is still to be popped.
    IBubble* Release();
    Routine CheckInASecond();
    Routine AnimateColor();

    AudioClip m_morphSfx;
    int m_turnCount = 0;
    bool m_hasRolledThisTurn = false;
    bool m_isAnimating = false;
};

} // namespace Vektal
