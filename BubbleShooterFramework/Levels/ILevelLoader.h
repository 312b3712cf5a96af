#pragma once

#include "BubbleShooterFramework/Levels/ILevelData.h"

#include <filesystem>

namespace Vektal {

/// Far more than any level needs, of either kind; a larger file is refused unread.
inline constexpr std::uintmax_t MostLevelFileBytes = 1 << 20;
/// Far more than a board could ever show. A file of more is refused, as its tables could be shared, so that a small
/// file could otherwise ask for gigabytes.
inline constexpr std::size_t MostLevelBubbles = 19'998;

/// Reads and writes one format of level file. A file that is missing or cannot be understood gives null.
class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;

    [[nodiscard]] virtual LevelDataPtr TryLoad(std::string_view bytes) const = 0;
    [[nodiscard]] virtual LevelDataPtr TryLoadFromAbsolutePath(const std::filesystem::path& file) const = 0;
    [[nodiscard]] virtual LevelDataPtr TryLoadFromDownloadManager(std::string_view fileName) const = 0;
    /// By its name in the folder of the built-in levels.
    [[nodiscard]] virtual LevelDataPtr TryLoadFromResources(std::string_view fileName) const = 0;
    [[nodiscard]] virtual LevelDataPtr TryLoadFromResourcesPath(std::string_view path) const = 0;

    [[nodiscard]] virtual std::optional<std::string> TryToBytes(const ILevelData& level) const = 0;
    /// False when nothing was written.
    [[nodiscard]] virtual bool Save(const std::filesystem::path& file, const ILevelData& level) const = 0;

    /// The folder of the level files in the project, and among the resources.
    [[nodiscard]] virtual std::string DataPath() const = 0;
    [[nodiscard]] virtual std::string ResourcesPath() const = 0;
    [[nodiscard]] virtual std::string FileExtension() const = 0;
};

} // namespace Vektal
