#pragma once

#include "engine/Graph/Graph.h"

namespace Vektal {

/// One step of a flow. Its value ports are `GraphValue` fields, which meet in the graph's variables.
class FlowUnit : public GraphElement {
public:
    /// What the unit does when control arrives.
    virtual void Run() {}
    /// Override this instead if control must wait, or goes another way.
    virtual Routine Perform();
};

/// Units that run one after another. An exception ends the flow.
struct Flow {
    void AttachTo(Graph& graph) const;
    Routine Perform() const;

    std::vector<std::unique_ptr<FlowUnit>> units;
};
void ReadValue(const Data& data, Flow& flow, const LoadContext& context);

/// Runs `then` or `else` by its `condition`, and goes on after either.
class FlowBranch : public FlowUnit {
public:
    static void Describe(Fields<FlowBranch>& fields);

    void Awake() override;
    Routine Perform() override;

private:
    GraphValue<bool> m_condition;
    Flow m_then;
    Flow m_else;
};

/// Listens for the `NamedEvent<T>` called `event` while its graph is on; puts the value in `result` and runs `then`.
/// `T` is `int` or `std::string`.
template <class T>
class FlowEvent : public GraphElement {
public:
    static void Describe(Fields<FlowEvent>& fields);

    explicit FlowEvent(std::string event = {}) : m_event(std::move(event)) {}

    void Awake() override;

private:
    void OnEvent(const T& value);

    std::string m_event;
    GraphValue<T> m_result;
    Flow m_then;
};

/// Small flows of control as data: `start` runs when the component starts, and each of `events` when it is raised.
class FlowGraph : public Graph {
public:
    static void Describe(Fields<FlowGraph>& fields);

    void Awake() override;
    void Start() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Flow m_start;
    std::vector<std::unique_ptr<GraphElement>> m_events;
};

} // namespace Vektal
