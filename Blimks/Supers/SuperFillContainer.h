#pragma once

#include "engine/Core/Event.h"

namespace Vektal {

/// The count under the super meter.
class SuperFillContainer {
public:
    /// From 0 to 1. It is always 1 when no bubbles are needed, and -1 when the number needed is negative.
    [[nodiscard]] float FillValue() const;
    [[nodiscard]] bool IsFull() const { return FillValue() >= 1; }
    [[nodiscard]] int BubblesSoFar() const { return m_bubblesSoFar; }
    [[nodiscard]] int BubblesNeededForSuper() const { return m_bubblesNeededForSuper; }
    void SetBubblesNeededForSuper(int count);

    /// The multiplier applies to the whole new total, so it compounds. The caller dispatches the change.
    void Increment(int amount, float fillMultiplier);
    void Fill();
    void Reset();
    void DispatchChangedEvent() const;

    Event<float> SuperFillChanged;

private:
    int m_bubblesNeededForSuper = 0;
    int m_bubblesSoFar = 0;
};

} // namespace Vektal
