#pragma once

#include "BubbleShooterFramework/Levels/ILevelData.h"

namespace Vektal {

namespace FlatBuffers {
struct LevelData;
}

/// A level as the level files hold it.
class FlatLevelData final : public ILevelData {
public:
    /// The level editor's new level: no bubbles, every randomizer, and equal weights.
    FlatLevelData();
    /// Copies everything out of a verified buffer.
    explicit FlatLevelData(const FlatBuffers::LevelData& file);

    [[nodiscard]] static bool GetIsBossLevel(const ILevelData* level);
    /// The character whose super that is; empty for none.
    [[nodiscard]] static std::string GetSuperBlimkIdBySuperType(std::string_view superType);
    [[nodiscard]] static std::string GetSuperBlimkId(const ILevelData* level);
};

} // namespace Vektal
