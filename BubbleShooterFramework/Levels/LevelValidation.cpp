#include "BubbleShooterFramework/Levels/LevelValidation.h"

#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"

namespace Vektal {

std::optional<std::string> FindLevelFault(const ILevelData& level, const IBubbleDatabase& bubbleDatabase) {
    // A boss level is cut into bands by its row count, so it has no rows to spare.
    const bool isSegmented = FlatLevelData::GetIsBossLevel(&level);
    const int rowLimit = level.rowCount + (isSegmented ? 0 : SpareRowCount);
    if (level.rowCount < (isSegmented ? 1 : 0)) {
        return fmt::format("it has {} rows", level.rowCount);
    }
    // A turn would start with nothing to shoot, and never end.
    if (level.BubbleCount() < 0) {
        return fmt::format("it has {} shots", level.BubbleCount());
    }
    OrderedSet<RandomType> randomTypes;
    for (const auto& randomizer : level.colorRandomizers) {
        if (!randomTypes.Add(randomizer->GetRandomType())) {
            return fmt::format("it has the randomizer {} twice", EnumName(randomizer->GetRandomType()));
        }
    }
    for (const auto& [type, bag] : level.bubbles) {
        if (!bubbleDatabase.GetBubblePrefab(type)) {
            return fmt::format("it has the unknown bubble type {}", type);
        }
        if (const int row = bag.Get<int>("row"); row >= rowLimit || (isSegmented && row < 0)) {
            return fmt::format("it has {} rows but a bubble in row {}", level.rowCount, row);
        }
    }
    return std::nullopt;
}

} // namespace Vektal
