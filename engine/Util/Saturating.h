#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace Vektal {

// What a player holds (a balance, a stock, a level) stops at the ends of its type's range rather than wrap round: a
// fortune that wrapped would show as a debt. Every amount that is added to one goes through these.

/// `value` held within the range of `T`.
template <std::integral T>
[[nodiscard]] constexpr T Saturated(std::integral auto value) {
    if (std::cmp_less(value, std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    if (std::cmp_greater(value, std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(value);
}

/// `value + change`, held within the range of `T`.
template <std::integral T>
[[nodiscard]] constexpr T SaturatingAdd(T value, std::integral auto change) {
    T sum{};
    if (!__builtin_add_overflow(value, change, &sum)) {
        return sum;
    }
    return change > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// `value - change`, held within the range of `T`.
template <std::integral T>
[[nodiscard]] constexpr T SaturatingSubtract(T value, std::integral auto change) {
    T difference{};
    if (!__builtin_sub_overflow(value, change, &difference)) {
        return difference;
    }
    return change > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// Adds `change` to `value` in place.
template <std::integral T>
constexpr T& AddSaturating(T& value, std::integral auto change) {
    return value = SaturatingAdd(value, change);
}

/// Takes `change` from `value` in place.
template <std::integral T>
constexpr T& SubtractSaturating(T& value, std::integral auto change) {
    return value = SaturatingSubtract(value, change);
}

} // namespace Vektal
