#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace Vektal {

/// When a boss strikes back, and with which bubbles.
struct CounterAttackSetting {
    bool enabled = false;
    std::int16_t healthPercent = 0;
    std::int16_t coverPercent = 0;
    std::int16_t redWeight = 0;
    std::int16_t blueWeight = 0;
    std::int16_t yellowWeight = 0;
    std::int16_t greenWeight = 0;
    std::int16_t tealWeight = 0;
    std::int16_t purpleWeight = 0;
    std::int16_t stoneWeight = 0;
    std::int16_t chompyWeight = 0;
    std::int16_t dragonFlyWeight = 0;
    std::int16_t numberOfAttacks = 0;

    bool operator==(const CounterAttackSetting&) const = default;
    /// By health; on a tie the enabled one first.
    std::strong_ordering operator<=>(const CounterAttackSetting& other) const {
        const auto key = [](const CounterAttackSetting& s) {
            return std::tuple(s.healthPercent, !s.enabled, s.numberOfAttacks, s.coverPercent, s.redWeight, s.blueWeight,
                              s.yellowWeight, s.greenWeight, s.tealWeight, s.purpleWeight, s.stoneWeight,
                              s.chompyWeight, s.dragonFlyWeight);
        };
        return key(*this) <=> key(other);
    }
};

/// A level's super and boss settings.
struct BlimksLevelData {
    /// "None", "North", "Bomb", "V Split" or "Bounce".
    std::string SuperType;
    /// The name of a `BubbleColorMask` value.
    std::string SuperColor;
    int SuperBubblesRequired = 0;
    int FreezeBallsRequired = 0;
    std::string Location;
    std::vector<CounterAttackSetting> BossCounterAttacks;
};

} // namespace Vektal
