#pragma once

#include "engine/Core/Singleton.h"
#include "services/Downloads/DownloadCache.h"
#include "services/Downloads/FirebaseHelper.h"

namespace Vektal {

/// Keeps the downloads folder in step with the content network, one transfer at a time; it lasts for the run. It is
/// initialised once the backend has signed in and the table of contents is there, which offline is never. Until then
/// requests wait, and what is cached can be read.
class DownloadManager : public Component, public IDownloadManager, public Singleton<DownloadManager> {
public:
    /// From a network failure to the next attempt at that file.
    static constexpr float RetryIntervalSeconds = 5;

    static void CreateInstance();

    /// Queues a file, or moves it to the new priority. Only `DownloadResultEvent` tells what became of it:
    /// - success when it arrived, was current already, or is not listed at all;
    /// - failure after each network error, and it is tried again without limit;
    /// - nothing when it is retired, or missing from the bucket.
    /// If the request starts the loop, the task lasts until the queue is empty; otherwise it is done at once.
    Task<> Download(std::string fileName, DownloadPriority priority);
    void RequestDownload(const std::string& fileName, DownloadPriority priority = DownloadPriority::Normal) override {
        Download(fileName, priority);
    }

    [[nodiscard]] bool IsInitialized() const override { return m_isInitialized; }
    /// The files waiting for their turn, the one being fetched not counted.
    [[nodiscard]] size_t QueuedCount() const { return m_downloadQueue.size(); }
    [[nodiscard]] const Manifest& GetManifest() const { return m_manifest; }
    [[nodiscard]] bool IsInManifest(const std::string& fileName) const { return m_manifest.contains(fileName); }

    [[nodiscard]] bool IsDownloaded(const std::string& fileName) const override {
        return m_cache.Timestamp(fileName).has_value();
    }
    /// A copy that is newer than the listed one counts too. False for everything before initialisation.
    [[nodiscard]] bool IsUpToDate(const std::string& fileName) const;
    [[nodiscard]] bool IsDownloadedAndUpToDate(const std::string& fileName) const override {
        return IsUpToDate(fileName);
    }
    /// Null for a name that is not a plain file name.
    [[nodiscard]] std::optional<Files::Path> GetDownloadedFilePath(const std::string& fileName) const override;
    /// No folder separator and no "..": a name that stays inside the downloads folder.
    [[nodiscard]] static bool IsPlainFileName(std::string_view fileName);
    /// The stamp of a file that is cached.
    [[nodiscard]] std::string GetTimeFileTimestamp(const std::string& fileName) const {
        return std::to_string(m_cache.Timestamp(fileName).value());
    }

private:
    struct Request {
        std::string fileName;
        DownloadPriority priority;
    };

    Task<> FetchManifest();
    void OnManifestLoaded();

    void Enqueue(Request request);
    Request Dequeue();
    Task<> DownloadLoop();
    Task<> Serve(Request request);
    void OnDownloaded(const FbDownloadResult& result, const std::string& fileName, DownloadPriority priority);
    Task<> RetryLater(Request request);

    DownloadCache m_cache;
    Manifest m_manifest;
    bool m_isInitialized = false;

    /// In the order of arrival, each name at most once.
    std::vector<Request> m_downloadQueue;
    /// Set for as long as the loop runs, listeners included. Requests for this name are absorbed.
    std::optional<std::string> m_currentDownload;
};

} // namespace Vektal
