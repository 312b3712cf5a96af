/*
 * Draws random numbers from seeded streams that are kept for one run. The streams of a level are
 * derived from a single seed and start over together, while each feature's stream is made when
 * first asked for and goes on across levels. A draw advances only the stream it is made from, so
 * the order of draws matters within a stream but not between streams.
 */
#include "engine/Util/Random.h"

#include "engine/Core/Engine.h"
#include "engine/Core/PerRun.h"

#include <glm/geometric.hpp>

#include <map>
#include <random>
#include <string>

namespace Vektal {
namespace {

struct Streams {
    static uint64_t RunSeed() {
        const auto seed = Engine::IsRunning() ? Engine::Options().seed : std::nullopt;
        return seed ? *seed : std::random_device()();
    }

    // Delegates so that the seed is fetched once: without a set seed a second fetch would give
    // another number, and `run` would not match the level streams.
    Streams() : Streams(RunSeed()) {}
    explicit Streams(uint64_t seed) : run(seed) { StartLevel(seed); }

    void StartLevel(uint64_t seed) {
        play = RandomSource(seed);
        cosmetic = RandomSource(~seed);
        timed = RandomSource(Random::TimedSeed(seed));
    }

    uint64_t run;
    RandomSource play{0};
    RandomSource cosmetic{0};
    RandomSource timed{0};
    // The transparent comparison lets `Of` search by a string view without building a string.
    std::map<std::string, RandomSource, std::less<>> features;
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
    // Widened first, as the distance between two ints can exceed an int. For Range(5, 2) the span
    // is -3 and the step 0 to 2, which gives 5, 4 or 3: a reversed range counts down and leaves
    // out `max` as well.
    const int64_t span = int64_t{max} - min;
    const auto step = static_cast<int64_t>(Index(static_cast<size_t>(std::abs(span))));
    return static_cast<int>(span < 0 ? min - step : min + step);
}

float RandomSource::Value() {
    constexpr uint64_t Largest = (1 << 24) - 1; // A float holds 24 bits exactly.
    return static_cast<float>(NextBits() & Largest) / static_cast<float>(Largest);
}

double RandomSource::NextDouble() {
    // The upper 53 bits fill a double's precision exactly; the largest result is 1 - 2^-53.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

glm::vec2 RandomSource::InsideUnitCircle() {
    // Points of the square that miss the circle are thrown away, which keeps the rest evenly
    // spread. A call therefore takes a varying number of draws from the stream.
    for (;;) {
        const glm::vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

RandomSource& Random::Play() {
    return s_streams->play;
}

RandomSource& Random::Cosmetic() {
    return s_streams->cosmetic;
}

RandomSource& Random::Timed() {
    return s_streams->timed;
}

RandomSource& Random::Of(std::string_view feature) {
    auto& features = s_streams->features;
    auto found = features.find(feature);
    if (found == features.end()) {
        found = features.emplace(feature, RandomSource(FeatureSeed(s_streams->run, feature))).first;
    }
    // Map entries stay in place when others are added, so the reference holds until `Seed`
    // replaces the streams.
    return found->second;
}

void Random::Seed(uint64_t seed) {
    *s_streams = Streams(seed);
}

void Random::SeedLevel(uint64_t seed) {
    s_streams->StartLevel(seed);
}

uint64_t Random::FeatureSeed(uint64_t runSeed, std::string_view feature) {
    // FNV-1a over the name's bytes, which every platform hashes alike, mixed with the run's seed.
    uint64_t name = 0xcbf29ce484222325;
    for (const char letter : feature) {
        // The cast keeps letters outside ASCII from turning negative where char is signed, which
        // would change the hash.
        name = (name ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }
    return RandomSource(runSeed ^ name).NextBits();
}

} // namespace Vektal
