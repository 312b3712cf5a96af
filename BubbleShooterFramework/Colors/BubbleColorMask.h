#pragma once

#include "engine/Core/Enum.h"

#include <array>
#include <bit>
#include <ranges>

namespace Vektal {

/// A set of bubble colours. The names are those of the level files: `yellow` is shown as orange, `teal` as yellow.
enum class BubbleColorMask { colorless = 0, red = 1, yellow = 2, green = 4, blue = 8, purple = 16, teal = 32 };
DESCRIBE_ENUM(BubbleColorMask, colorless, red, yellow, green, blue, purple, teal);

inline constexpr auto EveryColor = static_cast<BubbleColorMask>(63);
inline constexpr std::array SingleColors{BubbleColorMask::red,  BubbleColorMask::yellow, BubbleColorMask::green,
                                         BubbleColorMask::blue, BubbleColorMask::purple, BubbleColorMask::teal};

constexpr BubbleColorMask operator|(BubbleColorMask a, BubbleColorMask b) {
    return static_cast<BubbleColorMask>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr BubbleColorMask operator&(BubbleColorMask a, BubbleColorMask b) {
    return static_cast<BubbleColorMask>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr BubbleColorMask& operator|=(BubbleColorMask& mask, BubbleColorMask other) {
    return mask = mask | other;
}

/// Whether `mask` holds all of `colors`; every mask holds `colorless`.
constexpr bool IsColor(BubbleColorMask mask, BubbleColorMask colors) {
    return (mask & colors) == colors;
}
constexpr bool HasColor(BubbleColorMask mask) {
    return mask != BubbleColorMask::colorless;
}
constexpr bool HasAtLeastOneColor(BubbleColorMask mask, BubbleColorMask colors) {
    return HasColor(mask & colors);
}
constexpr BubbleColorMask RemoveColor(BubbleColorMask mask, BubbleColorMask colors) {
    return static_cast<BubbleColorMask>(static_cast<int>(mask) & ~static_cast<int>(colors));
}
constexpr int GetLength(BubbleColorMask mask) {
    return mask > BubbleColorMask::colorless ? std::popcount(static_cast<unsigned>(mask)) : 0;
}
constexpr bool HasMultipleColors(BubbleColorMask mask) {
    return GetLength(mask) > 1;
}
constexpr bool IsSingleColor(BubbleColorMask mask) {
    return GetLength(mask) == 1;
}
constexpr bool IsEverything(BubbleColorMask mask) {
    return mask == EveryColor;
}

/// The single colours of a mask in ascending order, for a range `for`.
inline auto GetEnumerable(BubbleColorMask mask) {
    return SingleColors | std::views::filter([mask](BubbleColorMask color) { return IsColor(mask, color); });
}

/// The single colours of a mask in alphabetical order.
inline std::vector<BubbleColorMask> Split(BubbleColorMask mask) {
    using enum BubbleColorMask;
    std::vector colors{blue, green, purple, red, teal, yellow};
    std::erase_if(colors, [mask](BubbleColorMask color) { return !IsColor(mask, color); });
    return colors;
}

} // namespace Vektal
