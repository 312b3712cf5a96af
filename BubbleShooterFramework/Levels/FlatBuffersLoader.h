#pragma once

#include "BubbleShooterFramework/Levels/BaseLevelLoader.h"

namespace Vektal {

/// The format of LevelData.fbs. Every buffer is verified before it is read.
class FlatBuffersLoader final : public BaseLevelLoader {
public:
    [[nodiscard]] LevelDataPtr TryLoad(std::string_view bytes) const override;
    /// The file lists the bubbles in the reverse of the level's order.
    [[nodiscard]] std::optional<std::string> TryToBytes(const ILevelData& level) const override;

    [[nodiscard]] std::string DataPath() const override { return "/Blimks/Resources/LevelData/"; }
    [[nodiscard]] std::string ResourcesPath() const override { return "LevelData/"; }
    [[nodiscard]] std::string FileExtension() const override { return ".bytes"; }
};

} // namespace Vektal
