/*
 * Runs state graphs and flow graphs built from YAML and checks which steps run, in which order.
 * ProbeAction and ProbeUnit append to one trace string, and the tests compare it after each push.
 * Begin builds a state graph and runs a frame to enter its first state. Poke then reaches a
 * ProbeAction through the named event of its id, and TakeTrace hands over what has happened since.
 */
#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"
#include "engine/Graph/FlowGraph.h"
#include "engine/Graph/NamedEvent.h"
#include "engine/Graph/StateGraph.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Vektal {
namespace {

PerRun<std::string> trace;

std::string TakeTrace() {
    // Empties the trace as it returns it, so each check covers just what came after the one
    // before.
    return std::exchange(*trace, {});
}

/// Traces "+id" on entry and "-id" on exit. One that waits finishes on the named event of its id.
struct ProbeAction : GraphAction {
    static void Describe(Fields<ProbeAction>& fields) {
        fields.Add("id", &ProbeAction::id);
        fields.Add("send", &ProbeAction::send);
        fields.Add("wait", &ProbeAction::wait);
        fields.Add("destroy", &ProbeAction::destroy);
    }

    void Awake() override {
        // Listens from Awake on, whether or not its state is active. A test can therefore poke an
        // action that has ended or has not begun.
        NamedEvent<GraphEvent>(id).Add(this, [this](const GraphEvent& event) { SendEventOrFinish(event); });
    }
    void OnEnter() override {
        *trace += "+" + id;
        // Goes on to send and finish after destroying its own node, which the graph must put up
        // with.
        if (destroy) {
            DestroyImmediate(GetNode());
        }
        for (const GraphEvent& event : send) {
            SendEvent(event);
        }
        if (!wait) {
            Finish();
        }
    }
    void OnExit() override { *trace += "-" + id; }

    std::string id;
    std::vector<GraphEvent> send;
    bool wait = false;
    bool destroy = false;
};

struct ProbeUnit : FlowUnit {
    static void Describe(Fields<ProbeUnit>& fields) {
        fields.Add("number", &ProbeUnit::number);
        fields.Add("ran", &ProbeUnit::ran);
    }

    void Run() override {
        *trace += std::to_string(ValueOf(number));
        // When the data binds this to a variable such as $Ran, later units read the new value.
        ValueOf(ran) = true;
    }

    GraphValue<int> number;
    GraphValue<bool> ran;
};

class GraphTest : public EngineTest {
protected:
    GraphTest() { Register<ProbeAction, ProbeUnit>(); }

    // The states are pasted in right after "states:", so the text has to bring its own line break
    // and indentation.
    StateGraph* Begin(const std::string& states) {
        auto* graph = Build("StateGraph:\n  variables: {Flag: false}\n  states:" + states)->GetComponent<StateGraph>();
        RunFrames();
        return graph;
    }
    static void Poke(const std::string& id, const GraphEvent& event = {}) { NamedEvent<GraphEvent>(id).Invoke(event); }
};

TEST_F(GraphTest, AStateEndsWhenAllItsActionsHaveAndLateReportsAreHarmless) {
    const StateGraph* graph = Begin(R"(
    Both: { actions: [ProbeAction: {id: a, wait: true}, ProbeAction: {id: b, wait: true}], next: InTurn }
    InTurn: { sequence: true, actions: [ProbeAction: {id: c, wait: true}, ProbeAction: {id: d}], next: End, on: {Back: Both} }
    End: {})");
    EXPECT_EQ(TakeTrace(), "+a+b");
    Poke("a");
    // A second report from the same action must not count for b, which is still running.
    Poke("a");
    EXPECT_EQ(TakeTrace(), "");
    Poke("b");
    // Both actions exit together once the last has finished. InTurn is a sequence, so it enters c
    // alone.
    EXPECT_EQ(TakeTrace(), "-a-b+c");
    Poke("b");
    // InTurn has a transition for Back, but b belongs to the state already left and may not
    // trigger it. Nor may d finish before its turn.
    Poke("b", "Back");
    Poke("d");
    EXPECT_EQ(TakeTrace(), "");
    Poke("c");
    // When c finishes, d enters and finishes at once. The exits come at the end of the state, for
    // both.
    EXPECT_EQ(TakeTrace(), "+d-c-d");
    EXPECT_EQ(graph->ActiveStateName(), "End");
}

TEST_F(GraphTest, TheFirstEventWithATransitionWinsAndSkipsTheRest) {
    const StateGraph* graph = Begin(R"(
    Ask:
      actions: [ProbeAction: {id: a, send: [Unheard, Yes, No]}, ProbeAction: {id: skipped}]
      on: { Yes: Right, No: Wrong }
      next: Wrong
    Right: { actions: [ProbeAction: {id: b, wait: true}], on: { No: Wrong, Again: Right } }
    Wrong: {})");
    // Unheard has no transition and is passed over, so Yes decides. The No after it must not act
    // on Right, which has a transition for it.
    EXPECT_EQ(TakeTrace(), "+a-a+b");
    Poke("b", "Again");
    // A transition to the same state leaves it and enters it afresh.
    EXPECT_EQ(TakeTrace(), "-b+b");
    EXPECT_EQ(graph->ActiveStateName(), "Right");
}

TEST_F(GraphTest, WaitsBranchesOnVariablesAndBeginsAgainWhenEnabled) {
    StateGraph* graph = Begin(R"(
    Poll:
      sequence: true
      actions: [WaitAction: {seconds: 1}, BranchAction: {condition: $Flag, yesEvent: Go}]
      on: { Go: End }
      next: Poll
    End: { actions: [ProbeAction: {id: a}] })");
    // The first wait ends at 1 s with the flag still false, so Poll begins again and looks next at
    // 2 s. At 1.8 s it is still waiting, and at 2.2 s it has seen the flag.
    RunSeconds(1.5);
    graph->SetVariable("Flag", true);
    graph->SetVariable("Missing", true);
    RunSeconds(0.3);
    EXPECT_EQ(graph->ActiveStateName(), "Poll");
    RunSeconds(0.4);
    graph->SetEnabled(false);
    EXPECT_EQ(TakeTrace(), "+a-a");
    graph->SetEnabled(true);
    // Enabling starts again from the first state, not from End where the graph was disabled.
    EXPECT_EQ(graph->ActiveStateName(), "Poll");
}

TEST_F(GraphTest, AnActionMayDestroyItsGraph) {
    Begin(R"(
    First: { actions: [ProbeAction: {id: a, destroy: true, send: [Go]}, ProbeAction: {id: b}], next: First, on: {Go: First} })");
    // The action still gets its exit, once. Neither the sent Go nor the next state may enter
    // anything more.
    EXPECT_EQ(TakeTrace(), "+a-a");
}

TEST_F(GraphTest, FaultyDataIsReported) {
    EXPECT_THAT([&] { Begin("\n    First: { on: { Go: Nowhere } }"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(":4: there is no state \"Nowhere\"")));

    AllowError("without waiting");
    // A state without actions ends at once and leads back to itself. The graph has to give up with
    // one error and no active state instead of hanging the frame.
    EXPECT_EQ(Begin("\n    Loop: { next: Loop }")->ActiveStateName(), "");
    EXPECT_EQ(Logged("without waiting"), 1);

    AllowError("no variable");
    Begin("\n    First: { actions: [BranchAction: {condition: $Misspelt}] }");
    EXPECT_EQ(Logged("no variable"), 1);
}

TEST_F(GraphTest, AFlowBranchesOnOutputsAndHearsOnlyEventsOfItsType) {
    Node* node = Build(R"(
FlowGraph:
  variables: { Ran: false, Answer: 0 }
  start:
    - FlowBranch: { condition: $Ran, then: [ProbeUnit: {number: 9}], else: [ProbeUnit: {number: 1, ran: $Ran}] }
    - FlowBranch: { condition: $Ran, then: [ProbeUnit: {number: 2}] }
  events:
    - FlowIntEvent: { event: Trigger, result: $Answer, then: [ProbeUnit: {number: $Answer}] }
)");
    RunFrames();
    // Ran is false at first, so the else branch traces 1 and sets it. The second branch reads it
    // afterwards and traces 2.
    EXPECT_EQ(TakeTrace(), "12");
    // Same name but another type, so the flow must not hear it.
    NamedEvent<std::string>("Trigger").Invoke("text");
    NamedEvent<int>("Trigger").Invoke(7);
    // The event's number is stored in Answer before the units under it run, so they trace 7.
    EXPECT_EQ(TakeTrace(), "7");
    DestroyImmediate(node);
    NamedEvent<int>("Trigger").Invoke(8);
    EXPECT_EQ(TakeTrace(), "");
}

} // namespace
} // namespace Vektal
