/*
 * Loads the product ids from a downloaded JSON file and creates the purchase service's initializer
 * once that file is current. Start reads whatever copy is already there, then goes on at once or
 * waits for the download manager to be initialized. OnDownloadManagerReady either finds the file
 * up to date or requests it, and in the second case HandleDownloadResult reads it and carries on.
 */
#include "Blimks/Store/StoreItemManager.h"

#include "Blimks/Store/BlimksPurchaseServiceInitializer.h"
#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Core/Scenes.h"

namespace Vektal {

void StoreItemManager::CreateInstance(IDownloadManager& downloadManager) {
    auto* manager = Scenes::CreatePersistent<StoreItemManager>("StoreItemManager");
    manager->m_downloadManager = &downloadManager;
    SetInstance(manager);
}

// The list is returned by value, and a missing instance gives the same empty list as an unread
// file.
std::vector<std::string> StoreItemManager::GetIAPSkus() {
    const StoreItemManager* manager = Instance();
    return manager != nullptr && manager->m_skus ? *manager->m_skus : std::vector<std::string>();
}

void StoreItemManager::Start() {
    if (!m_downloadManager) {
        return;
    }
    // An earlier copy is read even when it is out of date, so there are ids to serve while a newer
    // one is fetched.
    if (m_downloadManager->IsDownloaded(IapSkusJsonFile)) {
        ReadSkus();
    }
    if (m_downloadManager->IsInitialized()) {
        OnDownloadManagerReady();
    } else {
        m_downloadManager->InitializedEvent.Add(this, &StoreItemManager::OnDownloadManagerReady);
    }
}

void StoreItemManager::ReadSkus() {
    const auto path = m_downloadManager->GetDownloadedFilePath(IapSkusJsonFile);
    // m_skus changes only after a successful load, so an unreadable file leaves the former list in
    // place.
    if (path && m_storeItemDatabase.LoadIAPSKUsFromJson(*path)) {
        m_skus = m_storeItemDatabase.GetSkuList();
    }
}

void StoreItemManager::OnDownloadManagerReady() {
    m_downloadManager->InitializedEvent.RemoveAll(this);
    cdnFileCount = 0;
    // Removing the handler before adding it keeps a single subscription if this runs again.
    m_downloadManager->DownloadResultEvent.Remove(this, &StoreItemManager::HandleDownloadResult);
    m_downloadManager->DownloadResultEvent.Add(this, &StoreItemManager::HandleDownloadResult);
    if (m_downloadManager->IsDownloadedAndUpToDate(IapSkusJsonFile)) {
        BlimksPurchaseServiceInitializer::CreateInstance();
        return;
    }
    m_downloadManager->RequestDownload(IapSkusJsonFile, DownloadPriority::Blocker);
    ++cdnFileCount;
}

void StoreItemManager::HandleDownloadResult(const std::string& fileName, bool isSuccessful) {
    if (cdnFileCount == 0) {
        m_downloadManager->DownloadResultEvent.Remove(this, &StoreItemManager::HandleDownloadResult);
    }
    // The name is searched for, not compared, so a result that carries a path around the file name
    // matches too.
    if (isSuccessful && fileName.find(IapSkusJsonFile) != std::string::npos &&
        m_downloadManager->IsDownloaded(IapSkusJsonFile)) {
        ReadSkus();
        BlimksPurchaseServiceInitializer::CreateInstance();
    }
}

} // namespace Vektal
