#include "tests/Driver/ReadyPlayer.h"

#include "model/Hub/LevelTables.h"
#include "model/Hub/TutorialTables.h"
#include "services/CloudServices/CoreServices.h"

namespace Vektal {
namespace {

/// The map's and the levels' tutorials share one counter, which waits at the first of them that is still to come.
int TutorialStepAt(int level) {
    // The level's own count as finished, so that a script gets straight to what it is about.
    const int finishedUpTo = level > 1 ? level : 0;
    int step = PlayerDataManager::LastFtueStep;
    for (const auto& tutorial : HubScriptableObject::Get<TutorialList>()->Items) {
        if (tutorial->showInLevel > finishedUpTo) {
            step = std::min(step, tutorial->FTUEStep);
        }
    }
    for (const auto& entry : HubScriptableObject::Get<LevelDataList>()->Items) {
        if (entry->FTUELevel && entry->LevelIndex > finishedUpTo) {
            step = std::min(step, entry->FTUEStep);
        }
    }
    return step;
}

} // namespace

PlayerDataManager& ReadyPlayer() {
    CoreServices::Create();
    return *PlayerDataManager::Instance();
}

PlayerDataManager& ReadyPlayer(int level) {
    PlayerDataManager& player = ReadyPlayer();
    player.CurrentPlayerLevel = level;
    player.FTUEStep = TutorialStepAt(level);
    player.LevelProgress.clear();
    for (int won = 1; won < level; ++won) {
        player.LevelProgress.push_back({.LevelIndex = won, .LevelState = 1});
    }
    player.SavePlayerData();
    return player;
}

} // namespace Vektal
