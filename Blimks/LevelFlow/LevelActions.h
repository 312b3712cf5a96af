#pragma once

#include "BubbleShooterFramework/Shooter/BubbleShooterAction.h"

// The steps of a level's state graph that show how it is going: the hero, the praise, the HUD, and the opening offer.
// Without the game's own shooter and board they just finish.
namespace Vektal {

class BaseNpcAnimationController;
class BlimkBoard;
class BlimksBubbleShooter;

class BlimkLevelAction : public BubbleShooterAction {
protected:
    // Each may be null.
    [[nodiscard]] BlimksBubbleShooter* BlimkShooter() const;
    [[nodiscard]] BlimkBoard* GetBlimkBoard() const;
    [[nodiscard]] BaseNpcAnimationController* Hero() const;
    /// The same, with a line in the log for what is missing.
    [[nodiscard]] BaseNpcAnimationController* ExpectedHero() const;
};

/// Lets the live-ops service offer a booster for a video, and waits for what comes of it.
class BlimkCheckAdBoosterRewardAction : public BubbleShooterAction {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    bool m_isDismissed = false;
};

/// Waits for the hero's clip, but not for ever.
class BubbleShooterAnimSuperBlimkLose : public BlimkLevelAction {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    float m_secondsLeft = 0;
};

/// A cheer and `isTrue` for a big shot; a sulk for one that pops nothing; `isFalse` in any case.
class BubbleShooterAnimSuperBlimkReaction : public BlimkLevelAction {
public:
    static void Describe(Fields<BubbleShooterAnimSuperBlimkReaction>& fields);
    void OnEnter() override;

private:
    GraphEvent m_isTrue;
    GraphEvent m_isFalse;
};

class BubbleShooterAnimSuperBlimkWin : public BlimkLevelAction {
public:
    void OnEnter() override;
};

class BubbleShooterHideGameplayHudAction : public BubbleShooterAction {
public:
    void OnEnter() override;
};

class BubbleShooterWinZoomAction : public BlimkLevelAction {
public:
    void OnEnter() override;
};

/// Sends the event of the first threshold that the turn's pops and drops reach, so the highest comes first.
class PlayFeedbackReaction : public BlimkLevelAction {
public:
    static void Describe(Fields<PlayFeedbackReaction>& fields);
    void OnEnter() override;

private:
    std::vector<GraphValue<int>> m_compareTo;
    std::vector<GraphEvent> m_sendEvent;
};

/// Plays one of the hero's clips to its end, or sets it looping and goes on.
class PlaySuperBlimkAnimAction : public BlimkLevelAction {
public:
    static void Describe(Fields<PlaySuperBlimkAnimAction>& fields);
    void OnEnter() override;

private:
    GraphValue<std::string> m_clipName;
    GraphValue<bool> m_loopAndFinish;
};

} // namespace Vektal
