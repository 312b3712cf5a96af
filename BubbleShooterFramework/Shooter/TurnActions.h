#pragma once

#include "BubbleShooterFramework/Shooter/BubbleShooterAction.h"

// The steps of a level's state graph, but for those that scroll.
namespace Vektal {

// Steps that act and are done.

class BubbleShooterIntro : public BubbleShooterAction {
public:
    void OnEnter() override;
};

class BubbleShooterSetInput : public BubbleShooterAction {
public:
    static void Describe(Fields<BubbleShooterSetInput>& fields);
    void OnEnter() override;

private:
    GraphValue<bool> m_enable{true};
};

class BubbleShooterGenerateNextBubble : public BubbleShooterAction {
public:
    static void Describe(Fields<BubbleShooterGenerateNextBubble>& fields);
    void OnEnter() override;

private:
    bool m_playAnimation = true;
};

class BubbleShooterReplaceInvalidBubblesOnQueue : public BubbleShooterAction {
public:
    void OnEnter() override;
};

class BubbleShooterDropAllBubbles : public BubbleShooterAction {
public:
    void OnEnter() override;
};

class BubbleShooterLevelStartEvent : public BubbleShooterAction {
public:
    void OnEnter() override;
    /// For the analytics.
    static inline Event<> LevelStartEvent;
};

class BubbleShooterShowAdBanner : public BubbleShooterAction {
public:
    void OnEnter() override;
    /// For the advertising, whose rules decide whether one is shown.
    static inline Event<> BannerWantedEvent;
};

// Steps that start one of the shooter's sequences and wait for its end.

/// Without a shot left, it sends `noBubblesEvent` instead.
class BubbleShooterTurnStart : public BubbleShooterAction {
public:
    static void Describe(Fields<BubbleShooterTurnStart>& fields);
    void OnEnter() override;

private:
    GraphEvent m_noBubblesEvent;
};

class BubbleShooterTurnEnd : public BubbleShooterAction {
public:
    void OnEnter() override;
};

class BubbleShooterWin : public BubbleShooterAction {
public:
    void OnEnter() override;
};

class BubbleShooterLose : public BubbleShooterAction {
public:
    void OnEnter() override;
};

// Tests.

class BubbleShooterIsGameWon : public BubbleShooterTestAction {
    [[nodiscard]] bool Test() const override { return GetBubbleShooter()->IsGameWon(); }
};

class BubbleShooterIsGameOver : public BubbleShooterTestAction {
    [[nodiscard]] bool Test() const override {
        return GetBubbleShooter()->IsGameLost() || GetBubbleShooter()->IsGameWon();
    }
};

// Steps that wait for an event.

class BubbleShooterListenToBubbleThrownEvent : public BubbleShooterFinAction {
public:
    void OnEnter() override;
};

class BubbleShooterListenToBubbleLandedEvent : public BubbleShooterFinAction {
public:
    void OnEnter() override;
};

class BubbleShooterListenToSecondChanceEvent : public BubbleShooterFinAction {
public:
    void OnEnter() override;
};

/// After a shot that lands it just finishes, without its event.
class BubbleShooterListenToNonLandingBubbleDoneEvent : public BubbleShooterFinAction {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    Ref<IDontLandOnBoard> m_shot;
};

// Steps that wait for a condition.

class BubbleShooterListenToGameWonEvent : public BubbleShooterWaitAction {
    [[nodiscard]] bool IsOver() const override { return GetBubbleShooter()->IsGameWon(); }
};

class BubbleShooterListenToPoppingDoneEvent : public BubbleShooterWaitAction {
    [[nodiscard]] bool IsOver() const override { return !GetBubbleShooter()->BubblesArePopping(); }
};

class BubbleShooterWaitForBubblesToEndDropping : public BubbleShooterWaitAction {
    [[nodiscard]] bool IsOver() const override { return !GetBubbleShooter()->BubblesAreDropping(); }
};

class BubbleShooterWaitForJiggleToEnd : public BubbleShooterWaitAction {
    [[nodiscard]] bool IsOver() const override { return !GetBubbleShooter()->CurrentlyJiggling(); }
};

class BubbleShooterWaitForQueueAnim : public BubbleShooterWaitAction {
    [[nodiscard]] bool IsOver() const override { return !GetBubbleQueue()->IsAnimating(); }
};

class BubbleShooterWaitForBossBubbleToEndDropping : public BubbleShooterWaitAction {
    [[nodiscard]] bool IsOver() const override {
        return GetBubbleShooter()->FinalBossBubbleDropped() || GetBubbleShooter()->IsBossDefeated();
    }
};

} // namespace Vektal
