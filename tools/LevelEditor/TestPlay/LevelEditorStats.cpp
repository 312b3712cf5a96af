/*
 * Gathers the results of test plays and writes them out as CSV. Play counts a start, Win or Lose
 * then appends the result, and the win rate is worked out at that point. One persistent manager
 * holds the data, so it survives the scene change between two plays.
 */
#include "tools/LevelEditor/TestPlay/LevelEditorStats.h"

#include "engine/Core/Scenes.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"

namespace Vektal {

namespace {
Ref<LevelEditorStatsManager> s_instance;
} // namespace

void LevelEditorStatsData::Play() {
    winRate = 0;
    ++timesPlayed;
}

void LevelEditorStatsData::Win(int initial, int remaining) {
    // Raised before AddGame, which reads it for the rate: the second win in three plays gives 2 /
    // 3.
    ++winAmount;
    AddGame({.state = "Win", .initialMoves = initial, .remainingMoves = remaining});
}

void LevelEditorStatsData::Lose(int objectives, int initial) {
    AddGame({.state = "Lose", .initialMoves = initial, .objectivesLeft = objectives});
}

void LevelEditorStatsData::AddGame(GameStatData game) {
    // A result recorded without a Play would otherwise divide by zero.
    if (timesPlayed > 0) {
        winRate = static_cast<float>(winAmount) / static_cast<float>(timesPlayed);
    }
    games.push_back(std::move(game));
}

LevelEditorStatsManager& LevelEditorStatsManager::CreateInstance() {
    // The old node is destroyed first, and its statistics go with it.
    if (s_instance) {
        Destroy(s_instance->GetNode());
    }
    s_instance = Scenes::CreatePersistent<LevelEditorStatsManager>("LevelEditorStatsManager");
    return *s_instance;
}

LevelEditorStatsManager& LevelEditorStatsManager::Instance() {
    return s_instance ? *s_instance : CreateInstance();
}

std::optional<std::filesystem::path> LevelEditorStatsManager::ExportStats() const {
    const DateTime now = Clock::Now();
    std::string rows = "dateTime,levelId,test,initialMoves,restMoves,objectivesLeft,state\n";
    for (int test = 0; const GameStatData& game : m_stats.games) {
        // The level's name is quoted and its quotes doubled, so a comma or quote in it stays
        // within one column.
        rows += fmt::format("{},\"{}\",{},{},{},{},{}\n", now.ToString(),
                            Strings::Replace(m_stats.levelIndex, "\"", "\"\""), ++test, game.initialMoves,
                            game.remainingMoves, game.objectivesLeft, game.state);
    }
    const auto file = Files::Inside(Files::DataFolder() / "LevelTests",
                                    fmt::format("{}-{}.csv", m_stats.levelIndex, now.ToString("yyyyMMdd-HHmmss")));
    // The checks run from left to right, so nothing is written without games or without a path.
    return !m_stats.games.empty() && file && Files::Write(*file, rows) ? file : std::nullopt;
}

} // namespace Vektal
