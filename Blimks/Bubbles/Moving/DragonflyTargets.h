#pragma once

#include "BubbleShooterFramework/Bubbles/BubbleGroups.h"

/// What a dragonfly may strike.
namespace Vektal::DragonflyTargets {

/// From the moment it takes off, a dragonfly is in this layer of its target's cell, which others then leave alone.
inline constexpr int FlightLayer = 2;

/// The bare plain bubbles of its colour in view, in groups to which no other dragonfly is on its way.
std::vector<IBubble*> FindColored(const IBubble& dragonfly, int radius);
/// At most one for each cell in view: an overlay, a colourless bubble, a butterfly, a flower or what lies on a pad.
std::vector<IBubble*> FindObstacles(const IBubble& dragonfly, int radius);
/// What a strike on `first` pops, nearest first.
std::vector<BubbleDistance> GetConnectedBubblesWithSameColor(IBubble& first, BubbleColorMask color);

} // namespace Vektal::DragonflyTargets
