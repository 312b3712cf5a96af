/*
 * Shows the totals and the latest result of the test plays, and offers to go on, retry, reset or
 * export. The texts are filled from the shared statistics when the intro starts and again after a
 * reset. Next and retry are passed on as events, so the game that opened the popup decides what
 * follows.
 */
#include "tools/LevelEditor/TestPlay/WinProgressPopup.h"

#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"
#include "tools/LevelEditor/TestPlay/LevelEditorStats.h"

namespace Vektal {

void WinProgressPopup::Describe(Fields<WinProgressPopup>& fields) {
    fields.Base<AnimatorPopup>();
    fields.Add("globalStatsText", &WinProgressPopup::m_globalStatsText);
    fields.Add("gameStatsText", &WinProgressPopup::m_gameStatsText);
    fields.Add("exportText", &WinProgressPopup::m_exportText);
    fields.Method("Next", &WinProgressPopup::Next);
    fields.Method("RetryLevel", &WinProgressPopup::RetryLevel);
    fields.Method("ResetStats", &WinProgressPopup::ResetStats);
    fields.Method("ExportStats", &WinProgressPopup::ExportStats);
}

void WinProgressPopup::FillWithSampleData() {
    // Replaces the manager, so statistics gathered before are lost; the sample then shows one win
    // in one play, 100 %.
    LevelEditorStatsData& stats = LevelEditorStatsManager::CreateInstance().Stats();
    stats.levelIndex = "level_12";
    stats.Play();
    stats.Win(30, 4);
    RefreshScreen();
}

void WinProgressPopup::OnIntroStart() {
    AnimatorPopup::OnIntroStart();
    RefreshScreen();
}

void WinProgressPopup::RefreshScreen() const {
    const LevelEditorStatsData& stats = LevelEditorStatsManager::Instance().Stats();
    // The export line shows only once something was exported.
    m_exportText->GetNode()->SetActive(false);
    m_globalStatsText->SetText(fmt::format("{}\nTimes Played: {}\nWins: {}\nWin Rate: {}%", stats.levelIndex,
                                           stats.timesPlayed, stats.winAmount,
                                           Strings::FromFloat(stats.winRate * 100)));
    // The latest play has a record only once it has ended: the second play is at index 1. After a
    // reset there is none, and the text of the last game stays as it was.
    if (stats.timesPlayed > 0 && stats.timesPlayed <= std::ssize(stats.games)) {
        const GameStatData& game = stats.games[stats.timesPlayed - 1];
        m_gameStatsText->SetText(fmt::format("{}\nInitial Moves: {}\nRemaining Moves: {}\nRemaning Objectives: {}",
                                             game.state, game.initialMoves, game.remainingMoves, game.objectivesLeft));
    }
}

void WinProgressPopup::ResetStats() {
    LevelEditorStatsManager::Instance().ResetStats();
    RefreshScreen();
}

void WinProgressPopup::ExportStats() {
    const auto file = LevelEditorStatsManager::Instance().ExportStats();
    // Shown here and not through RefreshScreen, which would hide the line again.
    m_exportText->GetNode()->SetActive(true);
    m_exportText->SetText(file ? file->string() : "Nothing was exported.");
}

} // namespace Vektal
