#pragma once

#include "engine/Util/Random.h"

#include <functional>
#include <vector>

namespace Vektal {

namespace ListExtensions {

/// Throws when the list is empty.
template <class List>
decltype(auto) RandomElement(List& list) {
    return Random::Pick(list);
}

/// Swaps every element with any other, so not every order is equally likely; `Random::Shuffle` is the fair one.
template <class List>
void Randomize(List& list) {
    for (std::size_t i = 0; i < std::size(list); ++i) {
        std::swap(list[i], list[Random::Index(std::size(list))]);
    }
}

} // namespace ListExtensions

namespace ArrayExtensions {

/// As for a list, but a single element draws no number.
template <class Array>
void Randomize(Array& array) {
    if (std::size(array) > 1) {
        ListExtensions::Randomize(array);
    }
}

} // namespace ArrayExtensions

/// Collects callbacks and runs them in random order.
class DelegateRandomizer {
public:
    void Add(std::function<void()> action) { m_randomizedActions.push_back(std::move(action)); }

    /// Callbacks added meanwhile run too.
    void RunRandomlyAndClear() {
        ListExtensions::Randomize(m_randomizedActions);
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
