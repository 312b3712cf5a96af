#pragma once

#include "BubbleShooterFramework/Shooter/BubbleShooterAction.h"

// The steps that the game's bubbles and boosters add to a level's state graph. With the framework's own shooter or
// board they have nothing to do, and finish.
namespace Vektal {

class BlimksBubbleShooter;

/// Lets the bubbles that depend on others look over the finished board.
class BlimkPreScrollInitialiseAction : public BubbleShooterAction {
public:
    void OnEnter() override;
};

class BubbleShooterDoBubbleActionsAfterPoppingAll : public BubbleShooterAction {
public:
    void OnEnter() override;
};

class BubbleShooterDropUnanchoredBubblesAction : public BubbleShooterAction {
public:
    void OnEnter() override;
};

/// Waits until no bubble holds a `TurnLock`.
class BubbleShooterWaitForSpecialBubbleActions : public BubbleShooterWaitAction {
    [[nodiscard]] bool IsOver() const override;
};

/// Starts one of the shooter's booster sequences and waits for its end.
class BoosterSequenceAction : public BubbleShooterAction {
protected:
    void Run(void (BlimksBubbleShooter::*start)(), Event<> BlimksBubbleShooter::* endEvent);
};

class BlimkActivatePrelevelBoostersAction : public BoosterSequenceAction {
public:
    void OnEnter() override;
};

class BlimkActivateStreakBoostersAction : public BoosterSequenceAction {
public:
    void OnEnter() override;
};

} // namespace Vektal
