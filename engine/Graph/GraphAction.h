#pragma once

#include "engine/Graph/Graph.h"

namespace Vektal {

/// The name of a state-graph event. Empty means not set, and sending that does nothing.
using GraphEvent = std::string;

/// One step of a `StateGraph` state. It lives as long as the graph and is entered afresh each time its state is.
class GraphAction : public GraphElement {
public:
    virtual void OnEnter() {}
    /// Each frame until it finishes or its state is left.
    virtual void OnUpdate() {}
    /// When its state is left, finished or not, if it was entered.
    virtual void OnExit() {}

    /// When all its actions have finished, the state goes on to its `next`. A repeated or late call does nothing.
    void Finish();
    /// Takes the state's transition for that event, if it has one. Does nothing once the state has been left.
    void SendEvent(std::string_view event);
    /// Sends the event if it is set, and finishes otherwise.
    void SendEventOrFinish(std::string_view event);

    /// True from its entry until it finishes or its state is left.
    [[nodiscard]] bool IsRunning() const { return m_phase == Phase::Running; }

private:
    friend class StateGraph;
    enum class Phase { Idle, Running, Finished };

    Phase m_phase = Phase::Idle;
};

} // namespace Vektal
