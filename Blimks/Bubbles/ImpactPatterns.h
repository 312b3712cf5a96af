#pragma once

#include "BubbleShooterFramework/Board/VectorHex.h"

/// The cells that a special shot clears around the one it lands in. The shot and its preview both read them here, so
/// they cannot disagree. Cells off the board are included.
namespace Vektal::ImpactPatterns {

struct Impact {
    VectorHex cell;
    /// From 1: the wave that reaches it.
    int step = 1;
};
using Pattern = std::vector<Impact>;

inline constexpr int ExplosionRange = 2;

/// Everything within `ExplosionRange`, at once, the origin included.
Pattern Bomb(VectorHex origin);
/// Seven rows upwards, two and three cells wide in turn.
Pattern North(VectorHex origin);
/// Two arms, each two cells wide and four rows high.
Pattern Vee(VectorHex origin);
/// Nine rows upwards, two cells and one wide in turn.
Pattern VerticalZap(VectorHex origin);
/// Along the row to the left, then to the right.
Pattern HorizontalZap(VectorHex origin);
Pattern Neighbors(VectorHex origin);

} // namespace Vektal::ImpactPatterns
