#pragma once

#include "BubbleShooterFramework/Levels/ILevelLoader.h"

namespace Vektal {

/// Finds the files, and leaves their bytes to the subclass.
class BaseLevelLoader : public ILevelLoader {
public:
    /// Where the file of that name was downloaded to, if it was.
    using DownloadLocator = std::function<std::optional<std::filesystem::path>(const std::string& fileName)>;
    /// For this run. Without one, nothing counts as downloaded.
    static void SetDownloadLocator(DownloadLocator locator);

    [[nodiscard]] LevelDataPtr TryLoadFromAbsolutePath(const std::filesystem::path& file) const override;
    [[nodiscard]] LevelDataPtr TryLoadFromDownloadManager(std::string_view fileName) const override;
    [[nodiscard]] LevelDataPtr TryLoadFromResources(std::string_view fileName) const override;
    [[nodiscard]] LevelDataPtr TryLoadFromResourcesPath(std::string_view path) const override;
    [[nodiscard]] bool Save(const std::filesystem::path& file, const ILevelData& level) const override;

    /// The name with this loader's extension, in place of ".txt" or ".bytes".
    [[nodiscard]] std::string CorrectFileExtension(std::string_view fileName) const;
};

} // namespace Vektal
