#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// How one test play ended.
struct GameStatData {
    /// "Win" or "Lose".
    std::string state;
    int initialMoves = 0;
    int remainingMoves = 0;
    int objectivesLeft = 0;
};

/// The test plays of one level, since the editor was left.
struct LevelEditorStatsData {
    void Play();
    void Win(int initial, int remaining);
    void Lose(int objectives, int initial);

    /// The name of the level's file.
    std::string levelIndex;
    int timesPlayed = 0;
    int winAmount = 0;
    /// From 0 to 1; it is 0 while a play lasts.
    float winRate = 0;
    std::vector<GameStatData> games;

private:
    void AddGame(GameStatData game);
};

/// Carries the statistics from one test play to the next. Each test started in the editor gets a new one.
class LevelEditorStatsManager : public Component {
public:
    static LevelEditorStatsManager& CreateInstance();
    /// Made if need be.
    static LevelEditorStatsManager& Instance();

    [[nodiscard]] LevelEditorStatsData& Stats() { return m_stats; }
    /// Keeps the level's name.
    void ResetStats() { m_stats = {.levelIndex = m_stats.levelIndex}; }
    /// Writes a row for each ended play to a file in the data folder, and gives that. None without plays, or on
    /// failure.
    std::optional<std::filesystem::path> ExportStats() const;

private:
    LevelEditorStatsData m_stats;
};

} // namespace Vektal
