#pragma once

#include "BubbleShooterFramework/Levels/BaseLevelLoader.h"

namespace Vektal {

/// All level formats as one loader: the first that understands a file reads it, and one that throws is passed over.
/// Every level is read through `Instance`.
class LevelLoader final : public BaseLevelLoader {
public:
    explicit LevelLoader(std::vector<std::shared_ptr<const ILevelLoader>> implementations)
        : m_implementations(std::move(implementations)) {}
    static const LevelLoader* Instance();

    [[nodiscard]] LevelDataPtr TryLoad(std::string_view bytes) const override;
    [[nodiscard]] std::optional<std::string> TryToBytes(const ILevelData& level) const override;

    /// Those of the first loader.
    [[nodiscard]] std::string DataPath() const override { return OfFirst(&ILevelLoader::DataPath); }
    [[nodiscard]] std::string ResourcesPath() const override { return OfFirst(&ILevelLoader::ResourcesPath); }
    [[nodiscard]] std::string FileExtension() const override { return OfFirst(&ILevelLoader::FileExtension); }

private:
    [[nodiscard]] std::string OfFirst(std::string (ILevelLoader::*text)() const) const;

    std::vector<std::shared_ptr<const ILevelLoader>> m_implementations;
};

} // namespace Vektal
