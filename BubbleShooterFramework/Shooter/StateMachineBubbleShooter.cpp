/*
 * Runs a level by switching a state graph, which must exist by the time the shooter wakes: off on
 * waking, on when the game starts.
 */
#include "BubbleShooterFramework/Shooter/StateMachineBubbleShooter.h"

#include "engine/Data/Fields.h"
#include "engine/Graph/StateGraph.h"

namespace Vektal {

void StateMachineBubbleShooter::Describe(Fields<StateMachineBubbleShooter>& fields) {
    fields.Base<BubbleShooter>();
    fields.Add("m_fsm", &StateMachineBubbleShooter::m_fsm);
}

StateGraph* StateMachineBubbleShooter::Fsm() const {
    return m_fsm ? m_fsm.Get() : GetComponent<StateGraph>();
}

void StateMachineBubbleShooter::Awake() {
    Fsm()->SetEnabled(false);
}

void StateMachineBubbleShooter::StartGame() {
    // Switched off first, so that a graph already running is really switched on anew.
    Fsm()->SetEnabled(false);
    Fsm()->SetEnabled(true);
}

} // namespace Vektal
