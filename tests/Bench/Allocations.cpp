/*
 * Replaces the global operator new and delete to count allocations per thread, so that a benchmark
 * can subtract two readings.
 */
#include "tests/Bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may answer zero bytes with null, which would pass for a failure here.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

namespace Vektal::Allocations {

std::int64_t Count() {
    return allocations;
}

} // namespace Vektal::Allocations
