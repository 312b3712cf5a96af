/*
 * Passes an action's signals on to its state graph, if the action's phase allows it.
 */
#include "engine/Graph/GraphAction.h"

#include "engine/Graph/StateGraph.h"

namespace Vektal {

void GraphAction::Finish() {
    if (IsRunning()) {
        // Set before `Settle`, which reads the phases to see what is due next.
        m_phase = Phase::Finished;
        static_cast<StateGraph&>(GetGraph()).Settle();
    }
}

void GraphAction::SendEvent(std::string_view event) {
    // A finished action may still send, until its state is left.
    if (m_phase != Phase::Idle) {
        static_cast<StateGraph&>(GetGraph()).SendEvent(event);
    }
}

void GraphAction::SendEventOrFinish(std::string_view event) {
    if (event.empty()) {
        Finish();
    } else {
        SendEvent(event);
    }
}

} // namespace Vektal
