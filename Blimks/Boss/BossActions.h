#pragma once

#include "BubbleShooterFramework/Levels/BlimksLevelData.h"
#include "BubbleShooterFramework/Shooter/BubbleShooterAction.h"

// What the boss does in a level's state graph. Each step goes on without a boss to show.
namespace Vektal {

class BossAnimationController;
class BossBubbleShooter;

class BossAction : public BubbleShooterAction {
protected:
    // Both may be null.
    [[nodiscard]] BossBubbleShooter* BossShooter() const;
    [[nodiscard]] BossAnimationController* Boss() const;
};

/// Loads the level's boss, and waits for that.
class BubbleShooterBossInstantiateAnim : public BossAction {
public:
    void OnEnter() override;
};

/// Only starts the entrance. It belongs after the load.
class BubbleShooterBossIntroAnim : public BossAction {
public:
    void OnEnter() override;
};

/// The boss casts the segment's freeze balls. Waits until all are in their cells.
class BubbleShooterBossOnSegmentLoaded : public BossAction {
public:
    void OnEnter() override { StartRoutine(CastFreezeBalls()); }

private:
    Routine CastFreezeBalls();

    int m_freezeBallsCount = 0;
};

/// The boss strikes back for each threshold that its life has passed since the last time. Finishes when the new
/// bubbles are on the board; their pictures are then still flying in.
class BubbleShooterBossOnHealthLoss : public BossAction {
public:
    void OnEnter() override;

private:
    Routine StrikeBack(std::vector<CounterAttackSetting> attacks);
    Routine Place(CounterAttackSetting attack);

    std::vector<Ref<IBubble>> m_bubblesToAnimate;
};

/// Only starts it.
class BubbleShooterBossDeathAnim : public BossAction {
public:
    void OnEnter() override;
};

} // namespace Vektal
