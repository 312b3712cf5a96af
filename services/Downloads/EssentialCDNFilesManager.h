#pragma once

#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Core/Singleton.h"

#include <set>

namespace Vektal {

/// Asks for the files that the village needs at the player's progress, and tells how far they have got. It lasts for
/// the run; without it nothing counts as downloaded.
class EssentialCDNFilesManager : public Component, public Singleton<EssentialCDNFilesManager> {
public:
    /// From this level on, the player has to wait for the files.
    static constexpr int MIN_LEVEL_TO_FORCE_DOWNLOAD = 27;
    static constexpr DownloadPriority DEFAULT_DOWNLOAD_PRIORITY = DownloadPriority::Blocker;

    static void Describe(Fields<EssentialCDNFilesManager>& fields);
    static void CreateInstance(IDownloadManager& downloadManager);

    [[nodiscard]] static bool AreAllFilesDownloaded();
    /// From 0 to 1.
    [[nodiscard]] static float DownloadRatio() { return Ratio(0); }
    /// One file ahead, so that a bar has something to move towards.
    [[nodiscard]] static float DownloadRatioModified() { return Ratio(1); }

    /// Catches up with the player's progress. Does nothing before the download manager is initialised.
    static void RequestDownloadOutdatedFilesIfAny();
    /// Starts the count afresh, and asks again for whatever is missing.
    static void Reset();

private:
    /// A location's backdrop, which is fetched some levels before the location opens.
    struct LocationBundle {
        static void Describe(Fields<LocationBundle>& fields);

        std::string fileName;
        int unlockLevel = 0;
    };

    [[nodiscard]] static float Ratio(int filesAhead);
    [[nodiscard]] std::vector<std::string> GetRequiredFiles() const;
    void RequestMissingFiles();
    void HandleDownloadResult(const std::string& fileName, bool isSuccessful);

    std::vector<LocationBundle> m_locationBundles;
    std::vector<std::string> m_alwaysNeededBundles;

    Ref<IDownloadManager> m_downloadManager;
    std::set<std::string> m_filesToBeDownloaded;
    /// Those of them whose success has been reported.
    std::set<std::string> m_settledFiles;
};

} // namespace Vektal
