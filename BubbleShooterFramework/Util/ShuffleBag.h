#pragma once

#include "engine/Util/Random.h"

#include <vector>

namespace Vektal {

/// Hands out every item once, in random order, and then starts over. Its stream is its own, seeded from `seeds`, the
/// stream of the feature that draws.
template <class T>
class ShuffleBag {
public:
    explicit ShuffleBag(RandomSource& seeds, int initCapacity = 0) : m_random(seeds.NextBits()) {
        m_data.reserve(std::max(initCapacity, 0));
    }

    /// Also makes every item drawable again.
    void Add(const T& item, int amount = 1) {
        m_data.insert(m_data.end(), std::max(amount, 0), item);
        m_currentPosition = Size() - 1;
    }

    /// Throws when the bag is empty.
    T Next() {
        if (m_currentPosition < 1) {
            m_currentPosition = Size() - 1;
            return m_data.at(0);
        }
        std::swap(m_data[m_random.Range(0, m_currentPosition)], m_data[m_currentPosition]);
        return m_data[m_currentPosition--];
    }

    [[nodiscard]] int Capacity() const { return static_cast<int>(m_data.capacity()); }
    [[nodiscard]] int Size() const { return static_cast<int>(m_data.size()); }

private:
    std::vector<T> m_data;
    int m_currentPosition = -1;
    RandomSource m_random;
};

} // namespace Vektal
