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

    /// Whether every file that the player's progress needs has a copy on disk, brought in this run or before.
    [[nodiscard]] static bool AreAllFilesDownloaded();
    /// Whether every such file has come in this run or been confirmed current, which takes the network.
    [[nodiscard]] static bool AreAllFilesConfirmed();
    /// From 0 to 1.
    [[nodiscard]] static float DownloadRatio() { return Ratio(0); }
    /// One file ahead, so that a bar has something to move towards.
    [[nodiscard]] static float DownloadRatioModified() { return Ratio(1); }

    /// Catches up with the player's progress. Does nothing before the download manager is initialised.
    static void RequestDownloadOutdatedFilesIfAny();
    /// Starts the count afresh, and asks again for whatever is missing.
    static void Reset();

private:
    [[nodiscard]] static float Ratio(int filesAhead);
    /// The pending files that have arrived in this run, or whose copy is on disk.
    [[nodiscard]] std::ptrdiff_t CountArrived() const;
    [[nodiscard]] std::vector<std::string> GetRequiredFiles() const;
    void RequestMissingFiles();
    void HandleDownloadResult(const std::string& fileName, bool isSuccessful);

    /// The bundles' names are those of the content network, set by the template. Each location's backdrop is fetched
    /// some levels before the location opens.
    std::string CDNCOLLECTIONPARALLAXICE;
    std::string CDNCOLLECTIONPARALLAXBEACH;
    std::string CDNCOLLECTIONPARALLAXJUNGLE;
    std::string CDNCOLLECTIONPARALLAXTHEATER;
    std::string CDNCOLLECTIONPARALLAXDESERT;
    std::string CDNCOLLECTIONPARALLAXSPACE;
    std::string CDNCOLLECTIONPARALLAXFOREST;
    int iceLevel = 50;
    int beachLevel = 150;
    int jungleLevel = 300;
    int theaterLevel = 450;
    int desertLevel = 700;
    int moonLevel = 1000;
    int forestLevel = 2250;
    /// Needed at any progress.
    std::string CDNCOLLECTIONOBJECTPREFABMODELS;
    std::string CDNDECORATIONTHUMBNAILS;
    std::string CDNCOLLECTIONBGTEXTURES;
    std::string CDNMINIMAPS;

    Ref<IDownloadManager> m_downloadManager;
    std::set<std::string> m_filesToBeDownloaded;
    /// Those of them whose success has been reported.
    std::set<std::string> m_settledFiles;
};

} // namespace Vektal
