/*
 * Turns the figures of a won level into points and berries, with weights read from the game
 * constants and a difficulty chosen by the target win rate.
 */
#include "Blimks/LevelFlow/Scoring.h"

#include "services/Constants/GameConstants.h"

namespace Vektal::Scoring {

namespace {

using Keys = GameConstants::Keys;

constexpr int LowestMediumWinRate = 21;
constexpr int LowestEasyWinRate = 50;

struct Difficulty {
    const char* scoreMultiplierKey;
    const char* berryBonusKey;
};

// Each bound belongs to the easier side: 20 gets the constants of Difficulty2, 21 and 49 those of
// Difficulty1, and 50 those of Difficulty0.
Difficulty DifficultyOf(int targetWinRate) {
    if (targetWinRate < LowestMediumWinRate) {
        return {Keys::Difficulty2ScoreMultiplier, Keys::Difficulty2BlimkberryBonus};
    }
    if (targetWinRate < LowestEasyWinRate) {
        return {Keys::Difficulty1ScoreMultiplier, Keys::Difficulty1BlimkberryBonus};
    }
    return {Keys::Difficulty0ScoreMultiplier, Keys::Difficulty0BlimkberryBonus};
}

} // namespace

float GetScoreMultiplier(int targetWinRate) {
    return GameConstants::GetFloat(DifficultyOf(targetWinRate).scoreMultiplierKey);
}

int ComputeTotalScore(int targetWinRate, int bubblesRemoved, int itemsCollected, int shotsRemaining) {
    const int points = bubblesRemoved * GameConstants::GetInt(Keys::BubblesRemovedScoreMultiplier) +
                       itemsCollected * GameConstants::GetInt(Keys::ItemRescueScoreMultiplier) +
                       shotsRemaining * GameConstants::GetInt(Keys::BubblesRemainingScoreMultiplier);
    // The multiplier applies to the sum, and rounding up comes last: 101 points at 1.5 are 151.5
    // and become 152.
    return static_cast<int>(std::ceil(static_cast<float>(points) * GetScoreMultiplier(targetWinRate)));
}

// Both parts are returned apart and unsummed; the level's part depends on the difficulty alone,
// the other grows with each shot left.
BerryBonus ComputeBerryBonus(int targetWinRate, int shotsRemaining) {
    return {.level = GameConstants::GetInt(DifficultyOf(targetWinRate).berryBonusKey),
            .shotsRemaining = shotsRemaining * GameConstants::GetInt(Keys::BubbleBonusBlimkberryMultiplier)};
}

} // namespace Vektal::Scoring
