#pragma once

namespace Vektal {

/// The number, counted from 1, of the level that follows the one with this index, counted from 0.
constexpr int LevelNumberAfter(int levelIndex) {
    return levelIndex + 2;
}

/// The player's best result on one level of the map.
struct LevelProgress {
    static constexpr int MaxStars = 3;
    static constexpr int MaxState = 4;

    bool operator==(const LevelProgress&) const = default;

    template <class Visit>
    void Members(Visit& visit) {
        visit("LevelIndex", LevelIndex);
        visit("HighScore", HighScore);
        visit("LevelState", LevelState);
    }

    int LevelIndex = 0;
    int HighScore = 0;
    /// 1 after the first win; each further win adds one, up to 4.
    int LevelState = 0;
};

} // namespace Vektal
