#pragma once

#include <vector>

namespace Vektal {

struct LevelMetaData {
    /// From 0.
    int levelIndex = 0;
    bool isMissionLevel = false;
};

/// The built-in table that marks the mission levels. It is read once, after the first scene has loaded.
class LevelMetaDatabase {
public:
    static void Initialize();
    /// The first level always is one.
    static bool IsMissionLevel(int levelIndex);
    /// By level index.
    static const std::vector<LevelMetaData>& GetAllLevelMetaData();
};

} // namespace Vektal
