/*
 * Reads and updates what the player has reached in the two lines of levels. A regular win changes
 * the player's level, costumes, stars and high score together and is then saved, while a village
 * win moves marks in a separate record. Lookups and titles change nothing.
 */
#include "Blimks/LevelFlow/SagaProgress.h"

#include "Blimks/LevelFlow/LevelReports.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelDatabase.h"
#include "engine/Text/Terms.h"
#include "model/Hub/LevelTables.h"
#include "model/Hub/WardrobeTables.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal::SagaProgress {

namespace {

void CheckUnlockedCostumes(PlayerDataManager& player, int unlockedLevel) {
    for (const auto& costume : HubScriptableObject::Get<BlimksCostumeList>()->Items) {
        // Equality, not "at least", so a costume is announced at its own level and not again at
        // later ones. Several may share a level, and each is added and reported.
        if (costume->levelUnlock == unlockedLevel) {
            player.UnseenCostumes.push_back(costume->costumeName);
            LevelReports::SendEvent_UnlockedCostume(unlockedLevel);
        }
    }
}

void UpdateProgress(PlayerDataManager& player, int levelIndex, int score) {
    // A win raises the player's level by one at most, and replaying a level already passed leaves
    // it alone.
    if (player.CurrentPlayerLevel < LevelNumberAfter(levelIndex)) {
        ++player.CurrentPlayerLevel;
        CheckUnlockedCostumes(player, LevelNumberAfter(levelIndex));
    }
    // An entry's position is its level, so any that were passed over get an empty one.
    auto& levels = player.LevelProgress;
    const auto position = static_cast<std::size_t>(levelIndex);
    // Grows the list but does not shrink it: winning index 4 with two entries makes five, while
    // index 0 leaves them as they are.
    levels.resize(std::max(levels.size(), position + 1));

    // Taken after the resize, which may move the entries and leave an earlier reference dangling.
    LevelProgress& entry = levels[position];
    const int starsBefore = std::min(entry.LevelState, LevelProgress::MaxStars);
    if (entry.LevelState == 0) {
        const bool isSpecial =
            HubScriptableObject::Get<LevelDataList>()->GetMapBaseTypeByLevelIndex(levelIndex + 1)->SpecialLevel;
        entry.LevelIndex = player.CurrentPlayerLevel - 1;
        entry.LevelState = isSpecial ? LevelProgress::MaxStars : 1;
    } else {
        entry.LevelState = std::min(entry.LevelState + 1, LevelProgress::MaxState);
    }
    entry.HighScore = std::max(entry.HighScore, score);
    // Pays the difference between the clamped states. A first win goes from 0 to 1 and pays one
    // star, a special level gets all of them at once, and from MaxStars on the difference is 0.
    if (const int stars = std::min(entry.LevelState, LevelProgress::MaxStars) - starsBefore; stars > 0) {
        player.AddStars(stars);
    }
}

} // namespace

const LevelProgress* Find(int levelIndex) {
    const auto& levels = PlayerDataManager::Instance()->LevelProgress;
    return levelIndex >= 0 && levelIndex < std::ssize(levels) ? &levels[static_cast<std::size_t>(levelIndex)] : nullptr;
}

std::string Title(int levelNumber, std::optional<int> pass) {
    return Terms::Get("LevelFlow_Level", {{"LevelID", std::to_string(levelNumber)}}) + PassMark(levelNumber, pass);
}

std::string PassMark(int levelNumber, std::optional<int> pass) {
    if (!pass || levelNumber < LevelDatabase::FirstLevelWithVariants) {
        return {};
    }
    constexpr std::string_view PassMarks = "ABC";
    // Passes beyond the last letter keep it: 0 gives A, 1 gives B, and both 2 and 5 give C.
    return fmt::format(" - {}", PassMarks[std::min(static_cast<std::size_t>(*pass), PassMarks.size() - 1)]);
}

void RecordWin(int levelIndex, int score) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    try {
        // An exception is logged and the save below still runs, so whatever was changed before it
        // is kept.
        UpdateProgress(player, levelIndex, score);
    } catch (const std::exception& error) {
        Log::Error("Error setting LevelProgress {}", error.what());
    }
    player.SavePlayerData();
    Log::Info("Current level: {}. Highest level won: {}.", player.CurrentPlayerLevel, player.LevelProgress.size());
}

void RecordVillageWin(int levelIndex) {
    BlimksPlayerData& record = BlimksSaveService::Record();
    record.highestLevelCompletedIndex = std::max(record.highestLevelCompletedIndex, levelIndex);
    record.lastLevelCompleted = std::max(record.lastLevelCompleted, levelIndex);
    BlimksSaveService::Instance()->Save(false);
}

} // namespace Vektal::SagaProgress
