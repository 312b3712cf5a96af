#pragma once

#include "BubbleShooterFramework/Levels/ILevelData.h"

#include <filesystem>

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

/// A level of either kind, told apart by its bytes: text never holds a zero byte, and a level file always does.
/// Throws `DataError`, naming `sourceName`, with why it is refused.
LevelDataPtr Read(std::string_view contents, std::string_view sourceName);
/// The same of a file, named by its file name alone, which is refused unread if it is larger than any level can be.
LevelDataPtr ReadFile(const std::filesystem::path& file);

} // namespace LevelText
} // namespace Vektal
