#pragma once

/// What a won level is worth. `targetWinRate` is the level's, in percent: the lower, the harder and the more it pays.
namespace Vektal::Scoring {

struct BerryBonus {
    int level = 0;
    int shotsRemaining = 0;
};

[[nodiscard]] float GetScoreMultiplier(int targetWinRate);
[[nodiscard]] int ComputeTotalScore(int targetWinRate, int bubblesRemoved, int itemsCollected, int shotsRemaining);
[[nodiscard]] BerryBonus ComputeBerryBonus(int targetWinRate, int shotsRemaining);

} // namespace Vektal::Scoring
