/*
 * Reads a state machine from data and runs it. Requests for a transition, whether from events,
 * finished actions or switching off, only fill `m_pending`; the loop in `Settle` then leaves the
 * old state, enters the new one and starts its actions one by one. `m_busy` keeps that loop from
 * being entered again while an action's step runs, so a request made inside a step is taken once
 * the step has returned. Actions must be attached in `Awake` before any state is entered.
 */
#include "engine/Graph/StateGraph.h"

#include "engine/Data/Fields.h"

namespace Vektal {
namespace {

/// More than this without a wait is a loop in the data, which would otherwise freeze the game.
constexpr int MaxTransitionsAtOnce = 1000;

void CheckTransitions(const Data& state, const GraphStates& states) {
    const auto check = [&](const Data& target) {
        if (!states.byName.contains(target.Text())) {
            target.Fail(fmt::format("there is no state \"{}\"", target.Text()));
        }
    };
    if (const Data* next = state.Find("next")) {
        check(*next);
    }
    if (const Data* events = state.Find("on")) {
        std::ranges::for_each(events->Entries(), check);
    }
}

} // namespace

void GraphState::Describe(Fields<GraphState>& fields) {
    fields.Add("actions", &GraphState::actions);
    fields.Add("sequence", &GraphState::sequence);
    fields.Add("next", &GraphState::next);
    fields.Add("on", &GraphState::on);
}

void ReadValue(const Data& data, GraphStates& states, const LoadContext& context) {
    // Read apart and then moved in by name, so a state that is written again is replaced whole,
    // and states not named in this data stay.
    OrderedMap<std::string, GraphState> read;
    ReadValue(data, read, context);
    for (auto& [name, state] : read) {
        states.byName[name] = std::move(state);
    }
    // Checked only after all are merged, so a transition may lead to a state further down or to
    // one from an earlier read.
    for (const Data& state : data.Entries()) {
        CheckTransitions(state, states);
    }
}

void StateGraph::Describe(Fields<StateGraph>& fields) {
    fields.Base<Graph>();
    fields.Add("states", &StateGraph::m_states);
    // For a prefab that is based on another's graph, and replaces or adds only some states.
    fields.Add("overrides", &StateGraph::m_states);
}

void StateGraph::Awake() {
    for (auto& [name, state] : m_states.byName) {
        for (const auto& action : state.actions) {
            action->AttachTo(*this);
        }
    }
}

void StateGraph::OnEnable() {
    // The first time waits for `Start`, so that the actions find the rest of the scene enabled.
    if (m_started) {
        Begin();
    }
}

void StateGraph::Start() {
    m_started = true;
    Begin();
}

void StateGraph::Update() {
    if (m_current == nullptr) {
        return;
    }
    m_busy = true;
    for (const auto& action : m_current->second.actions) {
        // Once an action has asked for a transition, the ones after it get no update in the state
        // that is about to be left.
        if (action->IsRunning() && !m_pending) {
            Call(*action, &GraphAction::OnUpdate);
        }
    }
    m_busy = false;
    // Does what the updates asked for: their own calls to `Settle` returned at once because of
    // `m_busy`.
    Settle();
}

void StateGraph::OnDisable() {
    // This is a set optional that holds null, not an empty one. If a step is running, the outer
    // loop takes it when that step returns.
    m_pending = nullptr;
    Settle();
}

void StateGraph::SendEvent(std::string_view event) {
    // The first request stands: a later event cannot replace it, nor undo a pending switch-off.
    if (m_current == nullptr || m_pending) {
        return;
    }
    if (const std::string* target = m_current->second.on.Find(event)) {
        GoTo(*target);
    }
}

std::string_view StateGraph::ActiveStateName() const {
    return m_current != nullptr ? std::string_view(m_current->first) : std::string_view();
}

void StateGraph::Begin() {
    if (!m_states.byName.empty()) {
        GoTo(m_states.byName.begin()->first);
    }
}

void StateGraph::GoTo(std::string_view stateName) {
    // The name is that of the first state or of a transition checked on reading, so the search
    // finds it. The pointer leads into the map, which must not change while the graph runs.
    m_pending = &*std::ranges::find(m_states.byName, stateName, &NamedState::first);
    Settle();
}

void StateGraph::Settle() {
    if (m_busy) {
        return;
    }
    m_busy = true;
    int transitions = 0;
    while (m_pending || Proceed()) {
        // `Proceed` has entered an action that asked for no transition, so look for the next thing
        // to do.
        if (!m_pending) {
            continue;
        }
        if (++transitions == MaxTransitionsAtOnce) {
            Log::Error("{}: the state graph loops through \"{}\" without waiting", DebugName(), ActiveStateName());
            // Replaces the target with null: the current state is still left properly, and then
            // the graph is off until it is enabled again.
            m_pending = nullptr;
        }
        TakeTransition();
    }
    m_busy = false;
}

void StateGraph::TakeTransition() {
    // `m_current` is null during the exit steps, so events that they send are ignored.
    if (NamedState* left = std::exchange(m_current, nullptr)) {
        for (const auto& action : left->second.actions) {
            // Actions that were never entered, such as later ones in a sequence, get no exit step.
            // The phase is reset first, so `Finish` does nothing during `OnExit`.
            if (std::exchange(action->m_phase, GraphAction::Phase::Idle) != GraphAction::Phase::Idle) {
                Call(*action, &GraphAction::OnExit);
            }
        }
    }
    // Read only now, because an exit step may have switched the graph off.
    m_current = std::exchange(m_pending, std::nullopt).value_or(nullptr);
    if (m_current != nullptr) {
        StateEnteredEvent.InvokeSafely(m_current->first);
    }
}

bool StateGraph::Proceed() {
    if (m_current == nullptr) {
        return false;
    }
    const GraphState& state = m_current->second;
    bool anyRunning = false;
    for (const auto& action : state.actions) {
        // With A running and B idle, a sequence holds B back until A finishes; otherwise B is
        // entered on the next call.
        if (action->m_phase == GraphAction::Phase::Idle && !(state.sequence && anyRunning)) {
            action->m_phase = GraphAction::Phase::Running;
            Call(*action, &GraphAction::OnEnter);
            // One action per call, because its entry may have asked for a transition, which the
            // loop must take before the next action is entered.
            return true;
        }
        anyRunning = anyRunning || action->IsRunning();
    }
    if (anyRunning || state.next.empty()) {
        return false;
    }
    // Only sets the request, as `Settle` is already running and returns at once.
    GoTo(state.next);
    return true;
}

void StateGraph::Call(GraphAction& action, void (GraphAction::*step)()) {
    // An exception must not get past here, or `m_busy` would stay set and block later transitions.
    // The action keeps its phase: one that threw in `OnEnter` is still running and gets updates.
    try {
        (action.*step)();
    } catch (...) {
        Log::CurrentException(action.DebugName());
    }
}

} // namespace Vektal
