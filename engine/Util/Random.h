#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Vektal {

/// A stream of random numbers. One seed gives the same numbers on every platform, which the standard distributions do
/// not promise. Not for secrets: see `Crypto::RandomBytes`.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : m_state(seed) {}

    uint64_t NextBits();
    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 to 1, both included.
    float Value();
    /// From 0 up to but not including 1.
    double NextDouble();
    glm::vec2 InsideUnitCircle();

    /// An index into a list of that size; 0 for an empty one.
    size_t Index(size_t count) { return count == 0 ? 0 : NextBits() % count; }

    template <class List>
    decltype(auto) Pick(List& list) {
        if (std::empty(list)) {
            throw std::out_of_range("Nothing to pick from");
        }
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(Index(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (size_t remaining = std::size(list); remaining > 1; --remaining) {
            std::swap(list[remaining - 1], list[Index(remaining)]);
        }
    }

private:
    uint64_t m_state;
};

/// The streams of a run. Each feature draws from a stream of its own, so that what one feature draws never moves what
/// another gets: a row added to a table that quests draw among changes the quests drawn, and no chest's roll.
class Random {
public:
    /// What a level plays: its board, its queue and what its bubbles, bosses, supers and boosters draw. Each level load
    /// seeds it (`SeedLevel`) with the level's seed itself; until the first level it holds the run's seed.
    static RandomSource& Play();
    /// A second stream for what only shows or sounds (particles, pitch), so that it never changes how a level plays.
    static RandomSource& Cosmetic();
    /// A third, for looks that decide when something counts, such as the flight of a pop's particles to the super
    /// meter. Only such looks draw from it, each once as it begins, so what else has shown never moves their timing.
    static RandomSource& Timed();
    /// The stream of one feature of the game (rewards, quests, walkers...), made at its first draw and seeded from the
    /// run's seed and the feature's name (`FeatureSeed`). A level load leaves it as it is.
    static RandomSource& Of(std::string_view feature);

    /// All streams start over, as they do for a run with that seed.
    static void Seed(uint64_t seed);
    /// The streams that a level draws from start over: its play, and the looks, since what only shows can time what
    /// counts (a pop's particles feed the super meter when they reach it), so a level's seed must fix them all. The
    /// features' streams go on.
    static void SeedLevel(uint64_t seed);
    static uint64_t TimedSeed(uint64_t seed) { return seed ^ 0x5deece66dULL; }
    static uint64_t FeatureSeed(uint64_t runSeed, std::string_view feature);
};

} // namespace Vektal
