#pragma once

#include "BubbleShooterFramework/Shooter/BubbleShooter.h"

namespace Vektal {

class StateGraph;

/// A shooter whose level is run by the state graph on its node. The graph stays off until the game starts.
class StateMachineBubbleShooter : public BubbleShooter {
public:
    static void Describe(Fields<StateMachineBubbleShooter>& fields);

    void Awake() override;
    /// From the graph's first state, also if it has run before.
    void StartGame() override;
    [[nodiscard]] StateGraph* Fsm() const;

private:
    /// The one on its own node, unless set.
    Ref<StateGraph> m_fsm;
};

} // namespace Vektal
