/*
 * Runs units one after another as coroutines, where each flow awaits a unit before it goes on to
 * the next. `Awake` first hands the graph down through nested flows, because units find their
 * variables through it. After that, `Start` runs one flow, and each named event runs its own.
 */
#include "engine/Graph/FlowGraph.h"

#include "engine/Data/Fields.h"
#include "engine/Graph/NamedEvent.h"

namespace Vektal {

Routine FlowUnit::Perform() {
    Run();
    co_return;
}

void Flow::AttachTo(Graph& graph) const {
    for (const auto& unit : units) {
        // `AttachTo` logs what a unit's `Awake` throws, so the units after it are still attached.
        unit->AttachTo(graph);
    }
}

Routine Flow::Perform() const {
    for (const auto& unit : units) {
        co_await unit->Perform();
    }
}

void ReadValue(const Data& data, Flow& flow, const LoadContext& context) {
    ReadValue(data, flow.units, context);
}

void FlowBranch::Describe(Fields<FlowBranch>& fields) {
    fields.Add("condition", &FlowBranch::m_condition);
    fields.Add("then", &FlowBranch::m_then);
    fields.Add("else", &FlowBranch::m_else);
}

void FlowBranch::Awake() {
    m_then.AttachTo(GetGraph());
    m_else.AttachTo(GetGraph());
}

Routine FlowBranch::Perform() {
    // The condition is read when control arrives. The outer flow awaits the chosen one, so its
    // next unit runs after that has ended.
    return (ValueOf(m_condition) ? m_then : m_else).Perform();
}

template <class T>
void FlowEvent<T>::Describe(Fields<FlowEvent>& fields) {
    fields.Add("event", &FlowEvent::m_event);
    fields.Add("result", &FlowEvent::m_result);
    fields.Add("then", &FlowEvent::m_then);
}

template <class T>
void FlowEvent<T>::Awake() {
    m_then.AttachTo(GetGraph());
    NamedEvent<T>(m_event).Add(this, &FlowEvent::OnEvent);
}

template <class T>
void FlowEvent<T>::OnEvent(const T& value) {
    // The listener stays registered while the graph is off; an event raised then is dropped, not
    // kept for later.
    if (GetGraph().IsActiveAndEnabled()) {
        // Assigned before the routine starts, so that the first unit of `then` can already read
        // it.
        ValueOf(m_result) = value;
        StartRoutine(m_then.Perform());
    }
}

// The member templates are defined in this source file, so another `T` needs its own line here.
template class FlowEvent<int>;
template class FlowEvent<std::string>;

void FlowGraph::Describe(Fields<FlowGraph>& fields) {
    fields.Base<Graph>();
    fields.Add("start", &FlowGraph::m_start);
    fields.Add("events", &FlowGraph::m_events);
}

void FlowGraph::Awake() {
    m_start.AttachTo(*this);
    for (const auto& event : m_events) {
        event->AttachTo(*this);
    }
}

void FlowGraph::Start() {
    StartRoutine(m_start.Perform());
}

} // namespace Vektal
