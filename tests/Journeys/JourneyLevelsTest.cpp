#include "Blimks/Bubbles/BubbleType.h"
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "engine/Data/Data.h"
#include "engine/Util/Strings.h"
#include "tests/Support/EngineTest.h"

#include <fstream>

namespace Vektal {
namespace {

/// The level files that the journeys start with `level-file`, found as the driver finds them: beside the script, or
/// else from the folder of the journeys.
std::set<std::filesystem::path> LevelsThatJourneysPlay(const std::filesystem::path& journeys) {
    std::set<std::filesystem::path> levels;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(journeys)) {
        if (entry.path().extension() != ".journey") {
            continue;
        }
        std::ifstream script(entry.path());
        for (std::string line; std::getline(script, line);) {
            std::istringstream words(line);
            std::string command;
            std::string file;
            if (words >> command >> file && command == "level-file") {
                const auto beside = entry.path().parent_path() / file;
                levels.insert(
                    std::filesystem::weakly_canonical(std::filesystem::exists(beside) ? beside : journeys / file));
            }
        }
    }
    return levels;
}

/// Null for a level that the game refuses, as some journeys' levels are on purpose: it plays no bubble.
LevelDataPtr Read(const std::filesystem::path& file) {
    try {
        return LevelText::ReadFile(file);
    } catch (const DataError&) {
        return nullptr;
    }
}

class JourneyLevelsTest : public EngineTest {};

// docs/bubbles.md promises a small level of each kind that a journey plays; the bot or the journey's own shots then
// find a turn that hangs or a level that cannot be won.
TEST_F(JourneyLevelsTest, EveryKindOfBubbleThatALevelCanHoldIsInOneThatAJourneyPlays) {
    AllowError("unknown bubble type");
    std::map<int, std::filesystem::path> levelOfType;
    for (const auto& file : LevelsThatJourneysPlay(Resources::ShareFolder() / "tests/Journeys")) {
        if (const LevelDataPtr level = Read(file)) {
            for (const auto& bubble : level->bubbles) {
                levelOfType.try_emplace(bubble.bubbleType, file);
            }
        }
    }
    const BubbleDatabase& database = *BubbleDatabase::Instance();
    for (const int type : database.BubbleTypes()) {
        EXPECT_TRUE(levelOfType.contains(type) || BubbleType::IsOnlyAShot(type))
            << "the bubble type " << type << " (" << database.GetBubblePrefab(type).Path()
            << ") is in no level that a journey plays: give it one in tests/Journeys/Levels/Bubbles/, and play that "
               "in a journey";
    }
}

} // namespace
} // namespace Vektal
