/*
 * Times an engine step over 1000 nodes with circle colliders that nothing moves, and counts its
 * allocations.
 */
#include "engine/Physics/Physics.h"
#include "tests/Bench/Allocations.h"
#include "tests/Driver/HeadlessEngine.h"

#include <benchmark/benchmark.h>

namespace Vektal {
namespace {

/// The budget is 20 microseconds.
void FrameWith1000IdleNodes(benchmark::State& state) {
    HeadlessEngine engine;
    for (int i = 0; i < 1000; ++i) {
        Node::Create("Idle")->AddComponent<CircleCollider>();
    }
    // One step runs before the measuring, so that first-frame work is not counted.
    engine.Step();
    Allocations::Measure(state, [&] { engine.Step(); });
}
BENCHMARK(FrameWith1000IdleNodes)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vektal
