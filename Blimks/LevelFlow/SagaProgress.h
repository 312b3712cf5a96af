#pragma once

#include <optional>
#include <string>

namespace Vektal {
struct LevelProgress;
}

/// What winning a regular level does to the player's records. Stars count wins, not points. `levelIndex` is from 0.
namespace Vektal::SagaProgress {

/// Null for a level without an entry.
[[nodiscard]] const LevelProgress* Find(int levelIndex);
/// "Level 35 - B". Later levels are played in three passes; `pass` counts from 0.
[[nodiscard]] std::string Title(int levelNumber, std::optional<int> pass);
/// " - B" of that title, or nothing.
[[nodiscard]] std::string PassMark(int levelNumber, std::optional<int> pass);

/// The star, the high score, the next level and its costumes. Saves.
void RecordWin(int levelIndex, int score);
/// The village has a level line of its own, in the collection record. Saves.
void RecordVillageWin(int levelIndex);

} // namespace Vektal::SagaProgress
