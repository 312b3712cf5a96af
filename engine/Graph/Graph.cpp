/*
 * Reads graph variables from data, and ties each element to the graph that it works for.
 */
#include "engine/Graph/Graph.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void ReadValue(const Data& data, GraphVariable& variable, const LoadContext& context) {
    // The written form fixes the type: 3 becomes an `int`, true a `bool`, and other text a string.
    // A variable that starts as 1 is therefore not found as a `bool`.
    if (data.IsNumber()) {
        variable.value = ReadAs<int>(data, context);
    } else if (data.Text() == "true" || data.Text() == "false") {
        variable.value = data.Bool();
    } else {
        variable.value = data.Text();
    }
}

void Graph::Describe(Fields<Graph>& fields) {
    fields.Add("variables", &Graph::m_variables);
}

std::string GraphElement::DebugName() const {
    return m_graph != nullptr ? fmt::format("{} in {}", ClassName(), m_graph->DebugName()) : ClassName();
}

void GraphElement::AttachTo(Graph& graph) {
    // Set before `Awake`, which may already use the graph.
    m_graph = &graph;
    try {
        Awake();
    } catch (...) {
        Log::CurrentException(DebugName());
    }
}

} // namespace Vektal
