#include "engine/Util/Random.h"

#include "engine/Core/Engine.h"
#include "engine/Core/PerRun.h"

#include <glm/geometric.hpp>

#include <random>

namespace Vektal {
namespace {

struct Streams {
    static uint64_t RunSeed() {
        const auto seed = Engine::IsRunning() ? Engine::Options().seed : std::nullopt;
        return seed ? *seed : std::random_device()();
    }

    RandomSource shared{RunSeed()};
    RandomSource cosmetic{~RunSeed()};
    RandomSource timed{Random::TimedSeed(RunSeed())};
};
PerRun<Streams> s_streams;

} // namespace

// SplitMix64: eight bytes of state, and good from any seed.
uint64_t RandomSource::NextBits() {
    uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    const auto step = static_cast<int64_t>(Index(static_cast<size_t>(std::abs(span))));
    return static_cast<int>(span < 0 ? min - step : min + step);
}

float RandomSource::Value() {
    constexpr uint64_t Largest = (1 << 24) - 1; // A float holds 24 bits exactly.
    return static_cast<float>(NextBits() & Largest) / static_cast<float>(Largest);
}

double RandomSource::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

glm::vec2 RandomSource::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

RandomSource& Random::Shared() {
    return s_streams->shared;
}

RandomSource& Random::Cosmetic() {
    return s_streams->cosmetic;
}

RandomSource& Random::Timed() {
    return s_streams->timed;
}

} // namespace Vektal
