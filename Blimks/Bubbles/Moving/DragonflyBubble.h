#pragma once

#include "Blimks/Bubbles/BlimkBubbleHandlers.h"
#include "BubbleShooterFramework/Bubbles/BaseBubble.h"

namespace Vektal {

class DragonflyBubbleArtPoolable;

/// Waits on a bubble, its carrier. When that pops it flies off and strikes: a group of its own colour, or an obstacle
/// if it has none. The turn waits for the strike. When the carrier falls it just leaves.
class DragonflyBubble : public BaseBubble, public IHandlePreScrollInitialisation, public IHandleZOrderOnBoard {
public:
    static constexpr int PerchLayer = 1;

    static void Describe(Fields<DragonflyBubble>& fields);

    void OnSpawn() override;
    void OnDespawn() override;
    /// Settles on the bubble of its cell; also for one that is put there while the level is under way.
    void OnPreScroll() override;
    void HandleZOrderingOnBoard() override;

    [[nodiscard]] bool IsPoppable() const override { return m_isActivated; }
    [[nodiscard]] bool CountsForBoardColors() const override { return false; }
    void SetBubbleColorMask(BubbleColorMask colors) override;
    void Drop() override;
    PropertyMapping KeyAndPropertyNameMapping() override;
    /// Null once it has taken off, and if the level gave it none.
    [[nodiscard]] IBubble* AffectBubble() const { return m_carrier; }

protected:
    Routine PopAnimationSequence() override;

private:
    DragonflyBubbleArtPoolable& ShowArt(Prefab artPrefab);
    void LeaveCarrier();
    void OnPopAffectedBubble(IBubble* carrier);
    void OnDropAffectedBubble(IBubble* carrier);
    Routine Attack(Ref<IBubble> target);
    Routine FlyTo(VectorHex cell);
    Routine Hop();
    void StrikeColorGroup(IBubble& target) const;
    void StrikeObstacle(IBubble& target) const;

    Prefab m_dragonflyBubbleArt;
    Prefab m_dragonflyFlyingArt;
    AudioClip m_flySfx;
    float m_flightSeconds = 0.5f;
    float m_waitBeforePop = 0.5f;
    Vec2 m_hopDisplacement{0};

    Ref<IBubble> m_carrier;
    bool m_isActivated = false;
    /// Where its tail pointed in flight; it leaves the same way.
    Vec2 m_worldPathDirection{0};
};

} // namespace Vektal
