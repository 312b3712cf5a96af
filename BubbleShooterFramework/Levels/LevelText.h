#pragma once

#include "BubbleShooterFramework/Levels/ILevelData.h"

namespace Vektal {

/// A level written by hand: settings, a legend, and rows of letters. docs/gameplay.md has the whole notation.
///
///     shots: 12
///     start: R G
///     c = R + Cover
///     R R G G c . . . . . .
///      R G G 1 . . . . . .
namespace LevelText {

inline constexpr std::string_view FileExtension = ".level";

/// The level just as it would come from a level file, with its bubbles in reading order.
/// Throws `DataError`, naming `sourceName` and the line.
LevelDataPtr Parse(std::string_view text, std::string_view sourceName = "level");

} // namespace LevelText
} // namespace Vektal
