#pragma once

#include "BubbleShooterFramework/Colors/BubbleColorMask.h"
#include "engine/Core/Event.h"

#include <span>

namespace Vektal {

struct ColorWeight {
    BubbleColorMask color = BubbleColorMask::colorless;
    float weight = 0;
};

/// A weighted draw among the entries whose colour is in `pool`; colourless when none of them has a weight.
BubbleColorMask DrawColor(std::span<const ColorWeight> weights, BubbleColorMask pool = EveryColor);

/// Stores a value and, if that changed it, says so.
template <class T>
void SetAndNotify(T& field, T value, const Event<T>& changedEvent) {
    if (field != value) {
        field = value;
        changedEvent.Invoke(value);
    }
}

/// One of a level's queue weights, which the level editor can watch.
class ColorWeightPair {
public:
    ColorWeightPair(BubbleColorMask color, float weight) : m_color(color), m_weight(weight) {}

    [[nodiscard]] BubbleColorMask GetColor() const { return m_color; }
    void SetColor(BubbleColorMask color) { SetAndNotify(m_color, color, ColorChangedEvent); }
    [[nodiscard]] float Weight() const { return m_weight; }
    void SetWeight(float weight) { SetAndNotify(m_weight, weight, WeightChangedEvent); }

    Event<BubbleColorMask> ColorChangedEvent;
    Event<float> WeightChangedEvent;

private:
    BubbleColorMask m_color;
    float m_weight;
};

} // namespace Vektal
