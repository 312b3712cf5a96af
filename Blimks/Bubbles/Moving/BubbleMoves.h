#pragma once

#include "BubbleShooterFramework/Bubbles/IBubble.h"

/// For bubbles that change cells in play. The grid changes at once, and the picture follows.
namespace Vektal::BubbleMoves {

/// Of a pad's swap and a spawner's push.
inline constexpr float ShiftSeconds = 0.67f;

/// Takes a bubble out of its cell without popping it. It stays where it is, and goes on scrolling with the board.
void Lift(IBubble& bubble);
/// Puts a lifted bubble into `cell`, in its own layer, and lets it glide there from `from`. The glide ends early if the
/// bubble leaves that cell.
void Glide(IBubble& bubble, VectorHex from, VectorHex cell, float seconds, std::function<float(float)> easing = {});

} // namespace Vektal::BubbleMoves
