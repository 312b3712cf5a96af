/*
 * Counts bubbles towards a super and reports the fill as a fraction. Setting the goal, filling and
 * resetting raise the change event themselves, while Increment leaves that to its caller.
 */
#include "Blimks/Supers/SuperFillContainer.h"

#include "engine/Core/Math.h"

#include <cmath>
#include <limits>

namespace Vektal {

float SuperFillContainer::FillValue() const {
    if (m_bubblesNeededForSuper <= 0) {
        // The -1 keeps IsFull false for a negative goal.
        return m_bubblesNeededForSuper == 0 ? 1 : -1;
    }
    return Clamp01(static_cast<float>(m_bubblesSoFar) / static_cast<float>(m_bubblesNeededForSuper));
}

void SuperFillContainer::SetBubblesNeededForSuper(int count) {
    if (std::exchange(m_bubblesNeededForSuper, count) != count) {
        DispatchChangedEvent();
    }
}

void SuperFillContainer::Increment(int amount, float fillMultiplier) {
    if (m_bubblesSoFar == std::numeric_limits<int>::max()) {
        Log::Error("The super meter cannot count any higher.");
        return;
    }
    // The sum is made in 64 bits so that it cannot overflow. With 4 counted, 1 added and a
    // multiplier of 1.5 the total is 7.5, which rounds to 8 in the default rounding mode and is
    // then held between 0 and the goal.
    const float total = static_cast<float>(std::int64_t{m_bubblesSoFar} + amount) * fillMultiplier;
    const double rounded = std::nearbyint(static_cast<double>(total));
    m_bubblesSoFar = static_cast<int>(std::max(0.0, std::min<double>(rounded, m_bubblesNeededForSuper)));
}

void SuperFillContainer::Fill() {
    if (std::exchange(m_bubblesSoFar, m_bubblesNeededForSuper) != m_bubblesNeededForSuper) {
        DispatchChangedEvent();
    }
}

void SuperFillContainer::Reset() {
    m_bubblesSoFar = 0;
    DispatchChangedEvent();
}

void SuperFillContainer::DispatchChangedEvent() const {
    // Listeners are never sent the -1 of a negative goal.
    if (m_bubblesNeededForSuper >= 0) {
        SuperFillChanged.Invoke(FillValue());
    }
}

} // namespace Vektal
