/*
 * Listens for music requests and answers those for downloaded files with an empty clip. The check
 * with the download manager comes first, so a file that is not downloaded gets no callback from
 * here.
 */
#include "services/Downloads/ContentDownloadManager.h"

#include "BubbleShooterFramework/Audio/PlayMusicFromCdnOnStart.h"
#include "BubbleShooterFramework/Util/IDownloadManager.h"

namespace Vektal {

void ContentDownloadManager::CreateInstance(IDownloadManager& downloadManager) {
    auto* manager = Scenes::CreatePersistent<ContentDownloadManager>("ContentDownloadManager");
    SetInstance(manager);
    // Set before the event is joined, because OnClipRequested uses it without a check.
    manager->m_downloadManager = &downloadManager;
    PlayMusicFromCdnOnStart::ClipRequestedEvent.Add(manager, &ContentDownloadManager::OnClipRequested);
}

void ContentDownloadManager::GetAudioClip(const std::string& /*fileName*/, const Callback& callback) {
    if (callback) {
        callback({});
    }
}

void ContentDownloadManager::OnClipRequested(const std::string& fileName, const Callback& callback) {
    if (m_downloadManager->IsDownloaded(fileName)) {
        GetAudioClip(fileName, callback);
    }
}

} // namespace Vektal
