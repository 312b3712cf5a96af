/*
 * Loads the cache, waits for the login and the table of contents, then removes unlisted files and
 * queues outdated ones. Requests go through Download into a queue that DownloadLoop empties by
 * priority, one file at a time, with m_currentDownload as its lock. Serve decides whether a
 * transfer is needed, and OnDownloaded records the outcome, tells the listeners and arranges the
 * retry after a network error.
 */
#include "services/Downloads/DownloadManager.h"

#include "platform/ServiceError.h"
#include "services/Backend/FirebaseManager.h"
#include "services/Downloads/ExcludeFilesConstants.h"

namespace Vektal {
namespace {

constexpr double LoginManagerPollSeconds = 1;
constexpr double LoginPollSeconds = 0.2;
constexpr double ManifestRetrySeconds = 2;

} // namespace

void DownloadManager::CreateInstance() {
    auto* manager = Scenes::CreatePersistent<DownloadManager>("DownloadManager");
    SetInstance(manager);
    // The cache is loaded before the manifest is asked for, because OnManifestLoaded compares the
    // two, and so that cached files can be found while still offline.
    manager->m_cache.Load();
    manager->FetchManifest();
}

Task<> DownloadManager::FetchManifest() {
    while (FirebaseManager::Instance() == nullptr) {
        co_await RealSeconds(LoginManagerPollSeconds);
    }
    while (!FirebaseManager::Instance()->IsLoggedIn()) {
        co_await RealSeconds(LoginPollSeconds);
    }
    while (true) {
        try {
            m_manifest = (co_await FirebaseHelper::GetTocResponse()).ToManifest();
            break;
        } catch (const ServiceError&) { // NOLINT(bugprone-empty-catch): it is tried again for as long as it takes
        }
        // The wait stands outside the handler because co_await is not allowed inside a catch
        // block.
        co_await RealSeconds(ManifestRetrySeconds);
    }
    OnManifestLoaded();
}

void DownloadManager::OnManifestLoaded() {
    m_cache.DeleteUnlisted(m_manifest);
    // Set before the event, so that a listener's request can start the loop at once instead of
    // only being queued.
    m_isInitialized = true;
    InitializedEvent.InvokeSafely();
    // FileNames returns a copy, which matters because Download can reach Serve, and Serve erases
    // entries from the cache.
    for (const std::string& fileName : m_cache.FileNames()) {
        if (!IsUpToDate(fileName)) {
            Download(fileName, DownloadPriority::Normal);
        }
    }
    // Starts on requests made before initialisation, when no outdated file has started the loop
    // already. If it is running, this call returns at once.
    DownloadLoop();
}

bool DownloadManager::IsUpToDate(const std::string& fileName) const {
    const TocElement* listed = m_manifest.Find(fileName);
    const std::optional<int64_t> cached = m_cache.Timestamp(fileName);
    // With 200 listed, a cached 200 or 250 is current, while 150 or the unknown -1 is not.
    return listed != nullptr && cached && *cached >= listed->lastModifiedOn;
}

bool DownloadManager::IsPlainFileName(std::string_view fileName) {
    return !fileName.empty() && fileName.find_first_of("/\\") == std::string_view::npos &&
           fileName.find("..") == std::string_view::npos;
}

std::optional<Files::Path> DownloadManager::GetDownloadedFilePath(const std::string& fileName) const {
    return IsPlainFileName(fileName) && IsDownloaded(fileName) ? std::optional(DownloadCache::PathOf(fileName))
                                                               : std::nullopt;
}

// The name is taken by value because the coroutine can outlive the caller's string.
Task<> DownloadManager::Download(std::string fileName, DownloadPriority priority) {
    if (fileName.empty()) {
        Log::Warning("A download was requested without a file name");
    } else if (!IsPlainFileName(fileName)) {
        // Names can come from tables and messages; none may lead out of the downloads folder.
        Log::Warning("A download was refused for the name {}, which is no plain file name", fileName);
    } else if (fileName != m_currentDownload) {
        Enqueue({std::move(fileName), priority});
        co_await DownloadLoop();
    }
}

void DownloadManager::Enqueue(Request request) {
    if (const auto queued = std::ranges::find(m_downloadQueue, request.fileName, &Request::fileName);
        queued != m_downloadQueue.end()) {
        if (queued->priority == request.priority) {
            return;
        }
        // A changed priority, higher or lower, also costs the file its place: it joins the end and
        // ranks behind equals that were already waiting.
        m_downloadQueue.erase(queued);
    }
    m_downloadQueue.push_back(std::move(request));
}

// The queue must not be empty, which DownloadLoop checks before each call.
DownloadManager::Request DownloadManager::Dequeue() {
    // Among equals this finds the first, which has waited longest.
    const auto next = std::ranges::max_element(m_downloadQueue, {}, &Request::priority);
    Request request = std::move(*next);
    m_downloadQueue.erase(next);
    return request;
}

Task<> DownloadManager::DownloadLoop() {
    while (m_isInitialized && !m_currentDownload && !m_downloadQueue.empty()) {
        const Request request = Dequeue();
        // Taken before the first suspension, so that a Download call arriving during the transfer
        // finds the loop busy and only queues its file.
        m_currentDownload = request.fileName;
        try {
            // Exceptions stop here, since one that escaped would leave m_currentDownload set and
            // no later request would be served.
            co_await Serve(request);
        } catch (...) {
            Log::CurrentException("a download");
        }
        m_currentDownload.reset();
    }
}

Task<> DownloadManager::Serve(Request request) {
    const TocElement* listed = m_manifest.Find(request.fileName);
    if (listed == nullptr || IsUpToDate(request.fileName)) {
        DownloadResultEvent.InvokeSafely(request.fileName, true);
        co_return;
    }
    // The outdated copy goes before the transfer starts, so IsDownloaded is false until
    // OnDownloaded adds the new one. A retired file loses its copy here and gets no new one.
    m_cache.Delete(request.fileName);
    if (!ExcludeFilesConstants::ExcludedFiles().contains(request.fileName)) {
        co_await FirebaseHelper::DownloadFiles(*listed, request.priority, DownloadCache::PathOf(request.fileName),
                                               WhileAlive(this, std::bind_front(&DownloadManager::OnDownloaded, this)));
    }
}

void DownloadManager::OnDownloaded(const FbDownloadResult& result, const std::string& fileName,
                                   DownloadPriority priority) {
    if (result.IsSuccess) {
        // Find cannot return null here, because Serve starts transfers only for listed files and
        // the manifest is not replaced afterwards. The stamp is stored before the event, so
        // listeners already see the file as current.
        m_cache.Add(fileName, m_manifest.Find(fileName)->lastModifiedOn);
        DownloadResultEvent.InvokeSafely(fileName, true);
    } else if (result.isNetworkError) {
        DownloadResultEvent.InvokeSafely(fileName, false);
        RetryLater({fileName, priority});
    }
}

Task<> DownloadManager::RetryLater(Request request) {
    // The pause also lets the loop release this name, as Download ignores a request for the file
    // in progress. If the file has become current meanwhile, Serve just reports success.
    co_await RealSeconds(RetryIntervalSeconds);
    Download(request.fileName, request.priority);
}

} // namespace Vektal
