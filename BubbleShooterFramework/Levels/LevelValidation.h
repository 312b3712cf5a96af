#pragma once

#include "BubbleShooterFramework/Levels/ILevelData.h"

namespace Vektal {

class IBubbleDatabase;

/// The empty rows that a board keeps below a level's own, for the shots to land in.
inline constexpr int SpareRowCount = 20;
/// A cell holds a bubble and what lies on it, each in a layer of its own.
inline constexpr int MostCellLayers = 8;

/// Why the level cannot be played, or none if it can.
std::optional<std::string> FindLevelFault(const ILevelData& level, const IBubbleDatabase& bubbleDatabase);

} // namespace Vektal
