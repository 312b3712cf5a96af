#pragma once

#include "engine/Core/Object.h"

namespace Vektal {

class BubbleShooter;
class ILevelData;

/// The values that the catalogue's events carry, each worked out when it is asked for.
namespace FirebaseConstants {

/// What is remembered of the level that was loaded last.
struct LoadedLevel {
    Ref<BubbleShooter> shooter;
    std::string gameMode;
    int targetWinRate = 0;
    int bubblesOnBoard = 0;
    /// The shots.
    int bubbleCountBeginning = 0;
};

void LevelStart(BubbleShooter* shooter, const ILevelData& level);
/// Null before the run's first level.
[[nodiscard]] const LoadedLevel* LastLevel();

[[nodiscard]] int ResourceBalanceGold();
[[nodiscard]] int ResourceBalanceBerries();
/// The stocks of the boosters for before a level, and of those for within it, joined by "_"; a locked one gives -1.
[[nodiscard]] std::string ResourceBalanceBooster();
[[nodiscard]] std::string ResourceBalancePu();
/// The number of the next level to play.
[[nodiscard]] int MaxLevel();

[[nodiscard]] std::string LevelMissionId();
[[nodiscard]] std::string LevelName();
/// 1 for a hard level or a mission level, else 0.
[[nodiscard]] int LevelDifficulty();
[[nodiscard]] std::string LevelType();
[[nodiscard]] std::string LevelSuccess();
[[nodiscard]] int LevelMissionInitials();
[[nodiscard]] std::string LevelMissionResults();
[[nodiscard]] std::string LevelMissionHelp();

} // namespace FirebaseConstants
} // namespace Vektal
