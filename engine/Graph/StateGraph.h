#pragma once

#include "engine/Graph/GraphAction.h"

namespace Vektal {

struct GraphState {
    static void Describe(Fields<GraphState>& fields);

    std::vector<std::unique_ptr<GraphAction>> actions;
    /// Each action is entered when the one before it has finished, instead of all at once.
    bool sequence = false;
    /// The state to go to when every action has finished; with none, the graph waits here for an event.
    std::string next;
    /// From an event to the state that it leads to.
    OrderedMap<std::string, std::string> on;
};

/// The states by name. Reading adds to those that are there, and refuses a transition that leads nowhere.
struct GraphStates {
    OrderedMap<std::string, GraphState> byName;
};
void ReadValue(const Data& data, GraphStates& states, const LoadContext& context);

/// A state machine whose states, transitions and actions are data. It enters its first state when it starts and
/// whenever it is enabled again, and leaves its state when it is disabled.
///
/// Transitions are taken at once, in the same frame. One asked for during an action's own step waits only for that
/// step to return; the actions after it are skipped, and so are further events.
class StateGraph : public Graph {
public:
    static void Describe(Fields<StateGraph>& fields);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// An event that the current state has no transition for is ignored.
    void SendEvent(std::string_view event);
    /// Empty while the graph is off.
    [[nodiscard]] std::string_view ActiveStateName() const;

    /// Raised with a state's name, just before its actions are entered.
    Event<std::string> StateEnteredEvent;

private:
    friend class GraphAction;
    using NamedState = OrderedMap<std::string, GraphState>::value_type;

    void Begin();
    void GoTo(std::string_view stateName);
    /// Takes transitions and enters actions until the graph has to wait.
    void Settle();
    void TakeTransition();
    /// Enters the next action that is due, or asks for the next state if all are done. False if there is nothing to do.
    bool Proceed();
    void Call(GraphAction& action, void (GraphAction::*step)());

    GraphStates m_states;
    NamedState* m_current = nullptr;
    /// The transition that is about to be taken; a null target switches the graph off.
    std::optional<NamedState*> m_pending;
    bool m_busy = false;
    bool m_started = false;
};

} // namespace Vektal
