#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vektal {

/// To the nearest whole number, halves to the even one: 0.5 gives 0, 1.5 and 2.5 give 2.
inline double RoundHalfEven(double value, int decimals = 0) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

/// Drops the fraction. Unlike a cast it is defined for every value: it saturates, and not-a-number gives 0.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Halves go to the even number.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

} // namespace Vektal
