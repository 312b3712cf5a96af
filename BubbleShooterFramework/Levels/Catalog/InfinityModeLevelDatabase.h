#pragma once

#include "BubbleShooterFramework/Levels/Catalog/InfinityLevelDifficulty.h"
#include "BubbleShooterFramework/Levels/ILevelData.h"

namespace Vektal {

/// Picks the levels of the endless mode from three built-in playlists. Every look-up gives null for no level.
class InfinityModeLevelDatabase {
public:
    /// The level that `currentInfinityLevelInfo` remembers, or if that is empty a new one, as hard as the count of
    /// those played says.
    static LevelDataPtr GetInfinityLevel(int highestInfinityLevelPlayed, InfinityLevelsPlayed& levelsPlayed,
                                         std::string_view currentInfinityLevelInfo);
    /// What `GetInfinityLevel` chose last.
    static LevelDataPtr GetCurrentInfinityLevelData();
    /// The last level looked up, as "Medium,14".
    static const std::string& LoadedInfinityLevelInfo();

    /// Draws one that is not in the played list, and adds it there. A full list starts over.
    static LevelDataPtr GetLevelData(InfinityLevelDifficulty difficulty, InfinityLevelsPlayed& levelsPlayed);
    static LevelDataPtr GetLoadedLevelData(InfinityLevelDifficulty difficulty, int level);
};

} // namespace Vektal
