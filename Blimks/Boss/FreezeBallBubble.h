#pragma once

#include "Blimks/Bubbles/Rescue/MovingBlimksBubble.h"
#include "BubbleShooterFramework/Pools/BasePoolable.h"

namespace Vektal {

class FreezeBallArtPoolable : public BubbleArtPoolable {
public:
    static void Describe(Fields<FreezeBallArtPoolable>& fields);

    [[nodiscard]] Node* FreezeBubbleEffect() const { return m_freezeBubbleEffect; }

private:
    Ref<Node> m_freezeBubbleEffect;
};

/// The boss's ammunition. It waits unseen over the bubble that it will replace until the boss casts it there. Nothing
/// pops it; cut loose, it flies back and hits the boss.
class FreezeBallBubble : public MovingBlimksBubble, public IHandleZOrderOnBoard {
public:
    static void Describe(Fields<FreezeBallBubble>& fields);

    void OnSpawn() override;
    PropertyMapping KeyAndPropertyNameMapping() override;
    void HandleZOrderingOnBoard() override;

    [[nodiscard]] bool IsPoppable() const override { return false; }
    /// Refused too, or the turn would wait for a pop that never comes.
    void SchedulePop(float /*delay*/, bool /*activateUponPop*/) override {}
    void Pop() override {}

    void PlayCastAnimation() { StartRoutine(Cast()); }
    /// The replaced bubble neither pops nor counts.
    void RemoveBubbleUnderneathAndSetLayerToZero();
    void SetToFrontLayerForLevelEditor() { SetLayer(WaitingLayer); }

    Event<IBubble*> CastAnimationCompleted;

protected:
    Routine DropSequenceRoutine() override;

private:
    static constexpr int WaitingLayer = 1;

    Routine Cast();
    Routine FlyIntoCell(Ref<Node> art);
    Routine FallAndFlyToBoss();
    void ShowEffect(bool isShown) const;
    [[nodiscard]] Vec2 BossPosition() const;

    Prefab m_artPrefab;
    Vec2 m_viewportCastSource{0.5f, 0.85f};
    AudioClip m_freezeBallReleaseClip;
    AudioClip m_freezeBallLandClip;
    float m_arriveDistance = 0.1f;
    float m_castTravelTotalTime = 1;
    float m_timeTravelToBoss = 0.75f;
    float m_fallGravityForce = 1;
};

} // namespace Vektal
