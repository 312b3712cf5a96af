#include "engine/Animation/Animator.h"
#include "engine/Render/Canvas.h"
#include "tests/Bench/Allocations.h"
#include "tests/Driver/HeadlessEngine.h"

#include <benchmark/benchmark.h>

namespace Vektal {
namespace {

/// A board's worth of bubbles that wait for a trigger must fit the budget of an idle frame, 20 microseconds.
void FrameWith1000RestingAnimators(benchmark::State& state) {
    HeadlessEngine engine;
    const auto* controller = Resources::Load<AnimatorController>("Popups/Fader");
    for (int i = 0; i < 1000; ++i) {
        Node* node = Node::Create("Resting");
        node->AddComponent<CanvasGroup>();
        node->AddComponent<Animator>()->SetController(controller);
    }
    engine.Step();
    Allocations::Measure(state, [&] { engine.Step(); });
}
BENCHMARK(FrameWith1000RestingAnimators)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vektal
