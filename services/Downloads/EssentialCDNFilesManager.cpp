#include "services/Downloads/EssentialCDNFilesManager.h"

#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "engine/System/Application.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {
namespace {

constexpr const char* PriceTable = "NpcItemBlimkberryPrices.csv";
constexpr int LookAheadLevels = 10;

} // namespace

void EssentialCDNFilesManager::LocationBundle::Describe(Fields<LocationBundle>& fields) {
    fields.Add("fileName", &LocationBundle::fileName);
    fields.Add("unlockLevel", &LocationBundle::unlockLevel);
}

void EssentialCDNFilesManager::Describe(Fields<EssentialCDNFilesManager>& fields) {
    fields.Add("m_locationBundles", &EssentialCDNFilesManager::m_locationBundles);
    fields.Add("m_alwaysNeededBundles", &EssentialCDNFilesManager::m_alwaysNeededBundles);
}

void EssentialCDNFilesManager::CreateInstance(IDownloadManager& downloadManager) {
    auto* manager = Instantiate<EssentialCDNFilesManager>(Prefab::Load("EssentialCDNFilesManager"));
    if (manager->ClaimPersistentInstance()) {
        manager->m_downloadManager = &downloadManager;
        downloadManager.DownloadResultEvent.Add(manager, &EssentialCDNFilesManager::HandleDownloadResult);
        manager->RequestMissingFiles();
    }
}

bool EssentialCDNFilesManager::AreAllFilesDownloaded() {
    const auto* manager = Instance();
    return manager != nullptr && manager->m_settledFiles.size() == manager->m_filesToBeDownloaded.size();
}

float EssentialCDNFilesManager::Ratio(int filesAhead) {
    const auto* manager = Instance();
    if (manager == nullptr) {
        return 0;
    }
    const auto done = static_cast<float>(std::ssize(manager->m_settledFiles) + filesAhead);
    const auto total = static_cast<float>(manager->m_filesToBeDownloaded.size());
    return done >= total ? 1 : done / total;
}

void EssentialCDNFilesManager::RequestDownloadOutdatedFilesIfAny() {
    if (auto* manager = Instance(); manager != nullptr && manager->m_downloadManager->IsInitialized()) {
        manager->RequestMissingFiles();
    }
}

void EssentialCDNFilesManager::Reset() {
    if (auto* manager = Instance()) {
        manager->m_filesToBeDownloaded.clear();
        manager->m_settledFiles.clear();
        manager->RequestMissingFiles();
    }
}

std::vector<std::string> EssentialCDNFilesManager::GetRequiredFiles() const {
    const std::string suffix = Application::Platform() == RuntimePlatform::IPhonePlayer ? ".iOS" : "";
    std::vector<std::string> files{PriceTable};
    if (BlimksSaveService::Instance() != nullptr) {
        for (const auto& [fileName, unlockLevel] : m_locationBundles) {
            if (unlockLevel - LookAheadLevels < BlimksSaveService::Record().highestLevelCompletedIndex) {
                files.push_back(fileName + suffix);
            }
        }
    }
    for (const std::string& fileName : m_alwaysNeededBundles) {
        files.push_back(fileName + suffix);
    }
    return files;
}

void EssentialCDNFilesManager::RequestMissingFiles() {
    for (const std::string& fileName : GetRequiredFiles()) {
        if (m_downloadManager->IsDownloadedAndUpToDate(fileName)) {
            m_filesToBeDownloaded.erase(fileName);
            m_settledFiles.erase(fileName);
        } else {
            m_filesToBeDownloaded.insert(fileName);
            m_downloadManager->RequestDownload(fileName, DEFAULT_DOWNLOAD_PRIORITY);
        }
    }
}

void EssentialCDNFilesManager::HandleDownloadResult(const std::string& fileName, bool isSuccessful) {
    if (isSuccessful && m_filesToBeDownloaded.contains(fileName)) {
        m_settledFiles.insert(fileName);
    }
}

} // namespace Vektal
