#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Vektal::Allocations {

/// How many times this thread has called `operator new`. A software GL driver has threads of its own.
[[nodiscard]] std::int64_t Count();

/// Runs `step` once for each iteration and reports, as the counter "allocations", how many it made on average.
template <class Step>
void Measure(benchmark::State& state, Step&& step) {
    std::int64_t made = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::int64_t before = Count();
        step();
        made += Count() - before;
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}

} // namespace Vektal::Allocations
