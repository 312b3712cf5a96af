#pragma once

#include "engine/Core/OrderedMap.h"
#include "engine/Util/Random.h"

#include <optional>

namespace Vektal {

/// A weighted random choice among options, from a random stream of its own. That stream is seeded at the first draw
/// from `seeds`, the stream of the feature that draws (a raffle for what only shows takes `Random::Cosmetic`). Making a
/// raffle draws nothing, so the components that hold one can be made, in a prefab's template and in each copy of it,
/// without moving the draws that a level's play depends on.
template <class T>
class Raffle {
public:
    explicit Raffle(RandomSource& (*seeds)()) : m_seeds(seeds) {}

    /// A replaced option keeps its place. A null pointer is not an option.
    void SetWeight(const T& option, int weight) {
        if constexpr (std::is_pointer_v<T>) {
            if (option == nullptr) {
                return;
            }
        }
        m_weights[option] = weight;
    }
    void ClearAllWeights() { m_weights.clear(); }
    [[nodiscard]] OrderedMap<T, int> GetWeights() const { return m_weights; }

    /// None when no option has a weight.
    std::optional<T> PickWinner() {
        int total = 0;
        for (const auto& entry : m_weights) {
            total += entry.second;
        }
        if (total < 0) {
            throw std::out_of_range("The raffle's weights add up to less than nothing");
        }
        if (!m_ticketPicker) {
            m_ticketPicker.emplace(m_seeds().NextBits());
        }
        int ticket = m_ticketPicker->Range(0, total);
        for (const auto& [option, weight] : m_weights) {
            if (ticket < weight) {
                return option;
            }
            ticket -= weight;
        }
        return std::nullopt;
    }

private:
    OrderedMap<T, int> m_weights;
    RandomSource& (*m_seeds)();
    std::optional<RandomSource> m_ticketPicker;
};

} // namespace Vektal
