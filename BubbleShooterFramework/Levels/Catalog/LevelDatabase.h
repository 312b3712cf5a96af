#pragma once

#include "BubbleShooterFramework/Levels/ILevelData.h"

#include <filesystem>

namespace Vektal {

/// What the level catalogue needs of the downloads, the remote constants and the player's progress.
class ILevelServices {
public:
    virtual ~ILevelServices() = default;

    /// The download manager is initialised and the constants are loaded.
    [[nodiscard]] virtual bool IsReady() const = 0;
    /// The constant "LEVEL_STRUCTURE_GROUP"; empty before the constants are loaded.
    [[nodiscard]] virtual std::string StructureGroup() const = 0;
    /// The `LevelState` of the player's progress in that level, which rises with each win; 0 if it has none.
    [[nodiscard]] virtual int LevelState(int levelNumber) const = 0;

    [[nodiscard]] virtual std::vector<std::string> ManifestFileNames() const = 0;
    [[nodiscard]] virtual std::optional<std::filesystem::path>
    GetDownloadedFilePath(const std::string& fileName) const = 0;
    /// At high priority, unless the file is downloaded and up to date.
    virtual void RequestDownload(const std::string& fileName) = 0;

    /// To be raised when the download manager has been initialised, and whenever the constants have been loaded.
    Event<> ReadinessChangedEvent;
};

/// The levels of the saga: a downloaded file if there is one, else the built-in one. Before `Initialize` it knows only
/// the built-in levels, as first played.
class LevelDatabase {
public:
    /// From this level on, replays are harder variants.
    static constexpr int FirstLevelWithVariants = 31;

    /// Also fetches this version's level files, as soon as the services are ready.
    static void Initialize(std::shared_ptr<ILevelServices> services);
    /// `levelNumber` counts from 1. Null, with an error, if there is no such level.
    static LevelDataPtr GetLevelData(int levelNumber);
};

} // namespace Vektal
