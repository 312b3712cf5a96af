/*
 * Keeps one downloaded event table current. Start reads the copy already on disk, then Fetch asks
 * the download manager for a newer one, at once or when InitializedEvent fires, and
 * HandleDownloadResult sends a successful result back through ReadLocalCopy. Both subscriptions
 * capture `this`, so the destructor has to remove them.
 */
#include "Blimks/Events/EventTableDownload.h"

#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Core/Log.h"
#include "engine/Storage/Files.h"
#include "services/Constants/GameConstants.h"
#include "services/Encryption/Encryption.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

EventTableDownload::~EventTableDownload() {
    if (IDownloadManager* downloads = m_downloads) {
        downloads->InitializedEvent.Remove(m_initialized);
        downloads->DownloadResultEvent.Remove(m_results);
    }
}

void EventTableDownload::Start(IDownloadManager* downloadManager) {
    m_downloads = downloadManager;
    if (m_downloads == nullptr) {
        return;
    }
    // Read before any request, so that the owner has the last downloaded table while the manager
    // is still starting.
    ReadLocalCopy();
    if (m_downloads->IsInitialized()) {
        Fetch();
    } else {
        m_initialized = m_downloads->InitializedEvent.Add([this] { Fetch(); });
    }
}

bool EventTableDownload::ReadLocalCopy() {
    if (m_downloads == nullptr || !m_downloads->IsDownloaded(m_fileName)) {
        return false;
    }
    const auto path = m_downloads->GetDownloadedFilePath(m_fileName);
    const auto text = path ? Files::Read(*path) : std::nullopt;
    if (!text) {
        Log::Warning("{} could not be read; the table in use stays.", m_fileName);
        return false;
    }
    try {
        if (m_reader(*text)) {
            return true;
        }
        Log::Warning("{} does not hold a table of events; the table in use stays.", m_fileName);
    } catch (const DecryptionError&) {
        Log::Warning("{} could not be decrypted; the table in use stays.", m_fileName);
    }
    return false;
}

void EventTableDownload::Fetch() {
    // Drops the wait, so that a repeated InitializedEvent starts no second request.
    m_downloads->InitializedEvent.Remove(m_initialized);
    if (m_downloads->IsDownloadedAndUpToDate(m_fileName)) {
        return;
    }
    // Removing first keeps a single handler after a second Start, and adding before the request
    // means that a quick result is not missed.
    m_downloads->DownloadResultEvent.Remove(m_results);
    m_results = m_downloads->DownloadResultEvent.Add(
        [this](const std::string& fileName, bool isSuccessful) { HandleDownloadResult(fileName, isSuccessful); });
    m_downloads->RequestDownload(m_fileName, DownloadPriority::Normal);
}

void EventTableDownload::HandleDownloadResult(const std::string& fileName, bool isSuccessful) {
    // The event reports other files too, so the name has to match.
    if (isSuccessful && fileName == m_fileName) {
        ReadLocalCopy();
    }
}

std::string EventCohort(std::string_view constantKey, std::string_view fallback) {
    std::string cohort = GameConstants::TryGetString(constantKey).value_or("");
    return cohort.empty() ? std::string(fallback) : cohort;
}

int NextLevelNumber() {
    BlimksSaveService* save = BlimksSaveService::Instance();
    // The index counts from 0: an index of 4 means that level 5 is done and gives 6. Without a
    // save service the answer is 1, as for an index of -1.
    return save != nullptr ? save->GetPlayerData().highestLevelCompletedIndex + 2 : 1;
}

} // namespace Vektal
