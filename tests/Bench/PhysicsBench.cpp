/*
 * Times one circle cast at a time, shot upwards from below a staggered board of 500 circle
 * colliders.
 */
#include "engine/Physics/Physics.h"
#include "tests/Driver/HeadlessEngine.h"

#include <benchmark/benchmark.h>

namespace Vektal {
namespace {

/// The budget is 10 microseconds: the bot plays tens of thousands of levels through this.
void CircleCastAmong500Colliders(benchmark::State& state) {
    constexpr int colliders = 500;
    constexpr int columns = 11;
    const HeadlessEngine engine;

    Node* board = Node::Create("Board");
    for (int index = 0; index < colliders; ++index) {
        const auto [row, column] = std::div(index, columns);
        Node* bubble = Node::Create("Bubble", board);
        // Odd rows shift by half a unit: index 12 is row 1, column 1, and stands at (1.5, 1).
        bubble->SetLocalPosition(Vec2(column, row) + Vec2(row % 2, 0) * 0.5f);
        bubble->AddComponent<CircleCollider>();
    }

    int shot = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // Runs through 60 to 119 degrees and starts over, so that the casts vary but repeat the
        // same sixty directions.
        const auto degrees = static_cast<float>(60 + shot++ % 60);
        benchmark::DoNotOptimize(Physics::CircleCast({5, -6}, 0.5f, Direction(degrees)));
    }
}
BENCHMARK(CircleCastAmong500Colliders)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vektal
