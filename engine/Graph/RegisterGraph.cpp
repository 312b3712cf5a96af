/*
 * Adds the graph components, actions and units to the registry. The two instances of the event
 * template are added under names given here.
 */
#include "engine/Core/Registry.h"
#include "engine/Graph/BasicActions.h"
#include "engine/Graph/FlowGraph.h"
#include "engine/Graph/StateGraph.h"

namespace Vektal {

void RegisterGraph(Registry& registry) {
    registry.Add<StateGraph, BranchAction, CallAction, WaitAction>();
    registry.Add<FlowGraph, FlowBranch>();
    registry.AddAs("FlowIntEvent", TypeOf<FlowEvent<int>>());
    registry.AddAs("FlowTextEvent", TypeOf<FlowEvent<std::string>>());
}

} // namespace Vektal
