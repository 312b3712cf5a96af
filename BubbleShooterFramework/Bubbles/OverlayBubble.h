#pragma once

#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

namespace Vektal {

/// The base of the bubbles that lie over the bubble of their cell, which they look up at each turn's start.
class OverlayBubble : public SingleArtBubble, public IHandleTurnStart {
public:
    static constexpr int OverlayLayer = 1;

    static void Describe(Fields<OverlayBubble>& fields);

    void OnDespawn() override;
    void OnTurnStart() override { SetAffectedBubble(BubbleBelow()); }
    [[nodiscard]] int Layer() const final { return OverlayLayer; }
    /// Null once that bubble has gone back to the pool.
    [[nodiscard]] IBubble* AffectedBubble() const;

protected:
    /// What its cell holds now; null off the board.
    [[nodiscard]] IBubble* BubbleBelow() const;
    /// Letting go of a bubble ends the overlay's subscriptions to its pop and drop events.
    void SetAffectedBubble(IBubble* bubble);
    virtual void OnAttached(IBubble& /*bubble*/) {}
    virtual void OnDetached(IBubble& /*bubble*/) {}
    /// Whether that is a neighbour which pops in a match.
    [[nodiscard]] bool IsMatchedNeighbor(const IBubble& bubble) const;

private:
    Ref<IBubble> m_affectedBubble;
    int m_affectedId = 0;
};

} // namespace Vektal
