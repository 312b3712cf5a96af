#pragma once

#include "engine/Core/Node.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Data/Data.h"

#include <variant>

namespace Vektal {

/// What a graph variable holds. Its type is that of its first value.
struct GraphVariable {
    std::variant<bool, int, std::string> value;
};
void ReadValue(const Data& data, GraphVariable& variable, const LoadContext& context);

/// What the state graph and the flow graph share: named variables, declared in the data.
class Graph : public Component {
public:
    static void Describe(Fields<Graph>& fields);

    /// Null if the graph has no variable of that name and type (`bool`, `int` or `std::string`).
    template <class T>
    [[nodiscard]] T* FindVariable(std::string_view name) {
        GraphVariable* variable = m_variables.Find(name);
        return variable != nullptr ? std::get_if<T>(&variable->value) : nullptr;
    }
    /// Does nothing if there is no such variable.
    template <class T>
    void SetVariable(std::string_view name, T value) {
        if (T* variable = FindVariable<T>(name)) {
            *variable = std::move(value);
        }
    }

private:
    OrderedMap<std::string, GraphVariable> m_variables;
};

/// A field of an action or unit that the data gives either as a constant or as "$Name", a variable of its graph.
template <class T>
class GraphValue {
public:
    GraphValue(T constant = {}) : m_constant(std::move(constant)) {}

    /// Throws `DataError` if the variable that it names is missing.
    T& In(Graph& graph) {
        if (m_reference.IsNull()) {
            return m_constant;
        }
        T* variable = graph.FindVariable<T>(std::string_view(m_reference.Text()).substr(1));
        if (variable == nullptr) {
            m_reference.Fail("the graph has no variable of this name and type");
        }
        return *variable;
    }

    friend void ReadValue(const Data& data, GraphValue& value, const LoadContext& context) {
        const bool isReference = data.IsScalar() && data.Text().starts_with('$');
        value.m_reference = isReference ? data : Data();
        if (!isReference) {
            ReadValue(data, value.m_constant, context);
        }
    }

private:
    T m_constant;
    Data m_reference;
};

/// An action or a unit. Its graph makes it from the data and owns it.
class GraphElement : public Object {
public:
    /// Once, when the graph wakes, even if that is disabled.
    virtual void Awake() {}

    /// The node that holds the graph.
    [[nodiscard]] Node* GetNode() const { return m_graph->GetNode(); }
    [[nodiscard]] Graph& GetGraph() const { return *m_graph; }
    [[nodiscard]] std::string DebugName() const override;

    /// For the graph that owns it.
    void AttachTo(Graph& graph);

protected:
    /// The constant or the variable behind a field, to read or to assign.
    template <class T>
    T& ValueOf(GraphValue<T>& field) const {
        return field.In(*m_graph);
    }
    /// The routine belongs to the graph, so it goes on after this element is done.
    RoutineHandle StartRoutine(Routine routine) const { return m_graph->StartRoutine(std::move(routine)); }

private:
    Graph* m_graph = nullptr;
};

} // namespace Vektal
