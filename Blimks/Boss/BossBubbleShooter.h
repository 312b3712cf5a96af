#pragma once

#include "Blimks/Boss/SegmentedBubbleShooter.h"

namespace Vektal {

class BossAnimationController;
class BossAnimationLoader;

/// The shooter of a boss level. Each freeze ball that falls costs the boss a point of health, and a segment is over
/// when it holds no more of them. In the mode `BossWithNpc` only freeing the captive wins.
class BossBubbleShooter : public SegmentedBubbleShooter {
public:
    /// The first row that a counter-attack may fill, and the first that lies outside the field.
    static constexpr int TopLineForBubbles = 1;
    static constexpr int BottomLineForBubbles = 12;

    static void Describe(Fields<BossBubbleShooter>& fields);
    /// What costs the boss a point when it falls: a freeze ball, or a captive.
    [[nodiscard]] static bool HurtsBoss(const IBubble& bubble);

    void Awake() override;
    void Load(const LevelDataPtr& levelData, int levelIndex, bool testing) override;
    [[nodiscard]] bool IsGameWon() override;
    [[nodiscard]] bool IsSegmentClear() override;
    [[nodiscard]] bool IsBossShooter() const override { return true; }
    [[nodiscard]] bool IsBossDefeated() const override { return BossLife() <= 0; }

    /// From 1 down to 0. A ball counts from the moment that it starts to fall.
    [[nodiscard]] float BossLife() const;
    [[nodiscard]] int DroppedBalls() const { return m_freezeBallsDropped; }

    // Both may be null.
    [[nodiscard]] BossAnimationLoader* GetBossAnimationLoader() const;
    [[nodiscard]] BossAnimationController* BossAnimController() const;
    void SetBossAnimationLoader(BossAnimationLoader* loader);

    void RaiseBossCounterEvent() { BossCounterActivated.Invoke(); }
    Event<> BossCounterActivated;
    /// The boss's life when its counter-attacks were last looked at.
    float countersRunUpToBossHealth = 1;

protected:
    void OnBubbleAddedOnBoard(IBubble* bubble) override;
    void OnBubbleLauncherFinishedThrow(IBubble* thrownBubble, IBubble* hitBubble) override;
    void OnBubblePopped(IBubble* bubble) override;
    void OnBubbleDropped(IBubble* bubble) override;

private:
    void OnBubbleReachedTarget(IBubble* bubble);

    Ref<BossAnimationLoader> m_bossAnimationLoader;
    int m_totalBossHealth = 0;
    int m_freezeBallsDropped = 0;
    int m_droppedNpcBubbles = 0;
};

} // namespace Vektal
