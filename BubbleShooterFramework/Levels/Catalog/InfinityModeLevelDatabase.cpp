/*
 * Picks the endless mode's levels, either by drawing a fresh one or by reloading the one that a
 * saved "difficulty,level" text names. A fresh draw takes its difficulty from a repeating cycle
 * and its level from that difficulty's shuffle bag, passing over those in the caller's list of
 * played levels. Both ways end in GetLoadedLevelData, which records the text for a later reload.
 * The bags, that text and the current level are shared state that lasts for one run.
 */
#include "BubbleShooterFramework/Levels/Catalog/InfinityModeLevelDatabase.h"

#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Util/ShuffleBag.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Json.h"
#include "engine/Util/Random.h"
#include "engine/Util/Strings.h"

namespace Vektal {

namespace {

using enum InfinityLevelDifficulty;

constexpr std::string_view InfinityLevelsPath = "LevelData/EndlessPlaylist/";
constexpr std::string_view InfoPath = "LevelData/EndlessPlaylist/InfinityLevelsInfo.json";
constexpr int SpareRedraws = 10;
constexpr std::array DifficultyCycle{Easy, Easy,   Medium, Medium, Hard,   Medium, Hard, Easy,   Medium, Medium,
                                     Hard, Medium, Hard,   Easy,   Medium, Medium, Hard, Medium, Hard,   Hard};

struct Playlists {
    Playlists() {
        // An info file that is missing or cannot be parsed leaves the bags unfilled, and a draw
        // then gives null.
        const Json info = ParseJson(Resources::ReadText(InfoPath).value_or("")).value_or(Json());
        for (const InfinityLevelDifficulty difficulty : {Easy, Medium, Hard}) {
            const Json& count = Member(info, Strings::ToLower(EnumName(difficulty)) + "LevelsCount");
            // Levels are numbered from 1: an "easyLevelsCount" of 3 puts 1, 2 and 3 in the easy
            // bag.
            for (int level = 1; count.is_number_integer() && level <= count.get<int>(); ++level) {
                shuffleBags.try_emplace(difficulty, Random::Of("playlists")).first->second.Add(level);
            }
        }
    }

    std::map<InfinityLevelDifficulty, ShuffleBag<int>> shuffleBags;
    std::string loadedInfinityLevelInfo;
    LevelDataPtr currentLevelData;
};
PerRun<Playlists> s_playlists;

} // namespace

LevelDataPtr InfinityModeLevelDatabase::GetInfinityLevel(int highestInfinityLevelPlayed,
                                                         InfinityLevelsPlayed& levelsPlayed,
                                                         std::string_view currentInfinityLevelInfo) {
    if (currentInfinityLevelInfo.empty()) {
        // The cycle has 20 entries, so a highest level of 23 takes entry 3, Medium. Negative
        // values count as 0.
        const InfinityLevelDifficulty difficulty =
            DifficultyCycle.at(std::max(highestInfinityLevelPlayed, 0) % DifficultyCycle.size());
        return s_playlists->currentLevelData = GetLevelData(difficulty, levelsPlayed);
    }
    const std::vector<std::string> parts = Strings::Split(currentInfinityLevelInfo, ',');
    if (parts.size() < 2) {
        return s_playlists->currentLevelData = nullptr;
    }
    const auto difficulty = ParseEnum<InfinityLevelDifficulty>(parts[0]);
    const auto level = Strings::ParseInt(parts[1]);
    if (!difficulty || !level) {
        return nullptr;
    }
    // A reload touches neither the bag nor the played list, so the same level is not counted
    // twice.
    return s_playlists->currentLevelData = GetLoadedLevelData(*difficulty, *level);
}

LevelDataPtr InfinityModeLevelDatabase::GetCurrentInfinityLevelData() {
    return s_playlists->currentLevelData;
}

const std::string& InfinityModeLevelDatabase::LoadedInfinityLevelInfo() {
    return s_playlists->loadedInfinityLevelInfo;
}

LevelDataPtr InfinityModeLevelDatabase::GetLevelData(InfinityLevelDifficulty difficulty,
                                                     InfinityLevelsPlayed& levelsPlayed) {
    ShuffleBag<int>& bag = s_playlists->shuffleBags.try_emplace(difficulty, Random::Of("playlists")).first->second;
    std::vector<int>& played = levelsPlayed[difficulty];
    if (bag.Size() == 0) {
        return nullptr;
    }
    // As many played as there are levels means that the round is complete, so the next one starts
    // with an empty list.
    if (bag.Size() == std::ssize(played)) {
        played.clear();
    }
    int level = bag.Next();
    for (int redraws = 0; std::ranges::count(played, level) > 0; ++redraws) {
        // Ends the search when the list rules out the whole bag without matching its size. With
        // levels 1 to 3 and a played list of 1 to 5, every draw is refused; after 13 redraws the
        // list is cleared and the last draw stands.
        if (redraws == bag.Size() + SpareRedraws) {
            played.clear();
        } else {
            level = bag.Next();
        }
    }
    played.push_back(level);
    return GetLoadedLevelData(difficulty, level);
}

LevelDataPtr InfinityModeLevelDatabase::GetLoadedLevelData(InfinityLevelDifficulty difficulty, int level) {
    // Recorded before loading, so the text names the requested level even if the load gives null.
    // It has the form that GetInfinityLevel splits, such as "Hard,7", whose path ends in
    // "HardLevels/level_7".
    s_playlists->loadedInfinityLevelInfo = fmt::format("{},{}", EnumName(difficulty), level);
    const std::string folder = difficulty >= Easy && difficulty <= Hard ? EnumName(difficulty) + "Levels/" : "";
    return LevelLoader::Instance()->TryLoadFromResourcesPath(
        fmt::format("{}{}level_{}", InfinityLevelsPath, folder, level));
}

} // namespace Vektal
