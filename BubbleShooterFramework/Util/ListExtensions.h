#pragma once

#include "engine/Util/Random.h"

#include <functional>
#include <vector>

namespace Vektal {

namespace ListExtensions {

// Each takes the stream of the feature that draws (`Random::Of`, or `Random::Play` in a level).

/// Throws when the list is empty.
template <class List>
decltype(auto) RandomElement(List& list, RandomSource& random) {
    return random.Pick(list);
}

/// Swaps every element with any other, so not every order is equally likely; `RandomSource::Shuffle` is the fair one.
template <class List>
void Randomize(List& list, RandomSource& random) {
    for (std::size_t i = 0; i < std::size(list); ++i) {
        std::swap(list[i], list[random.Index(std::size(list))]);
    }
}

} // namespace ListExtensions

namespace ArrayExtensions {

/// As for a list, but a single element draws no number.
template <class Array>
void Randomize(Array& array, RandomSource& random) {
    if (std::size(array) > 1) {
        ListExtensions::Randomize(array, random);
    }
}

} // namespace ArrayExtensions

/// Collects callbacks and runs them in random order.
class DelegateRandomizer {
public:
    void Add(std::function<void()> action) { m_randomizedActions.push_back(std::move(action)); }

    /// Callbacks added meanwhile run too.
    void RunRandomlyAndClear(RandomSource& random) {
        ListExtensions::Randomize(m_randomizedActions, random);
        for (std::size_t i = 0; i < m_randomizedActions.size(); ++i) { // NOLINT(*loop-convert): the list may grow
            if (const auto action = m_randomizedActions[i]) {
                action();
            }
        }
        m_randomizedActions.clear();
    }

private:
    std::vector<std::function<void()>> m_randomizedActions;
};

} // namespace Vektal
