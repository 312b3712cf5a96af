/*
 * Finds saga levels by number, first among the downloaded files and then among the built-in ones.
 * `Initialize` puts the services and the client version into `s_catalog`, and the look-ups build
 * their file names from both. Fetching is separate from looking up: files are requested ahead when
 * the services are ready, and a look-up uses whatever has arrived. The last level found is kept as
 * well, so asking again for an early level returns the same object.
 */
#include "BubbleShooterFramework/Levels/Catalog/LevelDatabase.h"

#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Util/CurrentBundleVersion.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Version.h"

#include <regex>

namespace Vektal {

namespace {

struct Catalog {
    std::shared_ptr<ILevelServices> services;
    // Empty before `Initialize`, and also after it when the bundle version could not be parsed.
    std::optional<Version> clientVersion;
    std::optional<int> lastLevelNumberLoaded;
    LevelDataPtr lastLevelLoaded;
};
PerRun<Catalog> s_catalog;

// Runs from `Initialize` and again at each readiness change. It reads `clientVersion` unchecked,
// so it may be hooked up only once the version has parsed.
void TryDownloadFromCDN() {
    ILevelServices& services = *s_catalog->services;
    if (!services.IsReady()) {
        return;
    }
    // One letter names the structure group, so the control group's files are never fetched ahead.
    const std::regex pattern(
        fmt::format("level_[0-9]*[A-Z]_{}.{}.bytes", s_catalog->clientVersion->major, s_catalog->clientVersion->minor));
    for (const std::string& fileName : services.ManifestFileNames()) {
        if (fileName.starts_with("level_") && std::regex_match(fileName, pattern)) {
            services.RequestDownload(fileName);
        }
    }
}

// Level 31 in group "B" at version 1.2 gives "level_31B_1.2.bytes".
std::string DownloadName(int levelNumber) {
    const auto& version = s_catalog->clientVersion;
    return fmt::format("level_{}{}_{}.bytes", levelNumber,
                       s_catalog->services ? s_catalog->services->StructureGroup() : "",
                       version ? fmt::format("{}.{}", version->major, version->minor) : ".");
}

LevelDataPtr TryGetFromResources(int levelNumber) {
    const bool hasVariants = levelNumber >= LevelDatabase::FirstLevelWithVariants && s_catalog->services;
    // For level 31, state 0 gives "level_31", state 1 "level_31_b", and 2 or more "level_31_c".
    const int state = hasVariants ? s_catalog->services->LevelState(levelNumber) : 0;
    const std::string name = fmt::format("level_{}{}", levelNumber, state >= 2 ? "_c" : state == 1 ? "_b" : "");
    if (LevelDataPtr level = LevelLoader::Instance()->TryLoadFromResources(name)) {
        return level;
    }
    // A level written by hand needs no conversion.
    const std::string path =
        fmt::format("{}{}{}", LevelLoader::Instance()->ResourcesPath(), name, LevelText::FileExtension);
    // A missing file gives null, but malformed text makes `Parse` throw.
    const auto text = Resources::ReadText(path);
    return text ? LevelText::Parse(*text, path) : nullptr;
}

} // namespace

void LevelDatabase::Initialize(std::shared_ptr<ILevelServices> services) {
    // Has to come first, as the locator and the download hook both reach the services through
    // `s_catalog`.
    s_catalog->services = std::move(services);
    BaseLevelLoader::SetDownloadLocator(
        [](const std::string& name) { return s_catalog->services->GetDownloadedFilePath(name); });
    s_catalog->clientVersion = Version::Parse(CurrentBundleVersion::Version());
    if (!s_catalog->clientVersion) {
        Log::Error("Can't parse client version: {}", CurrentBundleVersion::Version());
        return;
    }
    s_catalog->services->ReadinessChangedEvent.Add(TryDownloadFromCDN);
    TryDownloadFromCDN();
}

LevelDataPtr LevelDatabase::GetLevelData(int levelNumber) {
    // Levels with variants are looked up afresh, because a win can change which file is the right
    // one.
    if (levelNumber == s_catalog->lastLevelNumberLoaded && levelNumber < FirstLevelWithVariants) {
        return s_catalog->lastLevelLoaded;
    }
    const std::string name = DownloadName(levelNumber);
    LevelDataPtr level = LevelLoader::Instance()->TryLoadFromDownloadManager(name);
    if (!level) {
        level = TryGetFromResources(levelNumber);
    }
    if (!level) {
        Log::Error("Unable to find level for levelNumber {}, levelName {}", levelNumber, name);
        return nullptr;
    }
    s_catalog->lastLevelNumberLoaded = levelNumber;
    s_catalog->lastLevelLoaded = level;
    return level;
}

} // namespace Vektal
