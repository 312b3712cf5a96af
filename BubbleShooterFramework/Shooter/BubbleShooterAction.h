#pragma once

#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "engine/Graph/GraphAction.h"

// The bases of the steps that a level's state graph is made of.
namespace Vektal {

class BaseGameplayHUD;

/// A step that works on the shooter on its graph's node.
class BubbleShooterAction : public GraphAction {
public:
    void OnExit() override;

protected:
    [[nodiscard]] BubbleShooter* GetBubbleShooter() const;
    [[nodiscard]] BubbleQueue* GetBubbleQueue() const { return GetBubbleShooter()->GetBubbleQueue(); }
    [[nodiscard]] BubbleLauncher* GetBubbleLauncher() const { return GetBubbleShooter()->GetBubbleLauncher(); }
    [[nodiscard]] IBoard* GetBoard() const { return GetBubbleShooter()->GetBoard(); }
    /// Null in a scene without one.
    [[nodiscard]] BaseGameplayHUD* GetGameplayHud() const;

    /// Subscribes, until the state is left, to an event of `source`.
    template <class Source, class Declarer, class... Args>
    void Listen(Source* source, Event<Args...> Declarer::* event, typename Event<Args...>::Function handler) {
        const Subscription subscription = (source->*event).Add(this, std::move(handler));
        m_unsubscribers.emplace_back(WhileAlive(source, [=] { (source->*event).Remove(subscription); }));
    }

private:
    mutable Ref<BubbleShooter> m_bubbleShooter;
    mutable Ref<BaseGameplayHUD> m_gameplayHud;
    std::vector<std::function<void()>> m_unsubscribers;
};

/// Ends by sending its `finishEvent`, or by finishing if that is not set.
class BubbleShooterFinAction : public BubbleShooterAction {
public:
    static void Describe(Fields<BubbleShooterFinAction>& fields);

protected:
    void Fin() { SendEventOrFinish(m_finishEvent); }

private:
    GraphEvent m_finishEvent;
};

/// Ends as soon as a condition holds, which it tests on entry and then each frame.
class BubbleShooterWaitAction : public BubbleShooterFinAction {
public:
    void OnEnter() override { OnUpdate(); }
    void OnUpdate() override;

protected:
    [[nodiscard]] virtual bool IsOver() const = 0;
};

/// Sends its `yesEvent` or its `noEvent`, or finishes if that one is not set.
class BubbleShooterTestAction : public BubbleShooterAction {
public:
    static void Describe(Fields<BubbleShooterTestAction>& fields);

    void OnEnter() override { SendEventOrFinish(Test() ? m_yesEvent : m_noEvent); }

protected:
    [[nodiscard]] virtual bool Test() const = 0;

private:
    GraphEvent m_yesEvent;
    GraphEvent m_noEvent;
};

} // namespace Vektal
