/*
 * Works out which content files the player's progress calls for, requests those that are missing
 * or outdated, and measures how many have arrived. RequestMissingFiles fills
 * m_filesToBeDownloaded, and HandleDownloadResult copies the names reported as successful into
 * m_settledFiles, which therefore stays a subset of it. The static queries compare the two sets,
 * adding copies on disk where an older version will do.
 */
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

void EssentialCDNFilesManager::Describe(Fields<EssentialCDNFilesManager>& fields) {
    using Self = EssentialCDNFilesManager;
    fields.Add("CDNCOLLECTIONPARALLAXICE", &Self::CDNCOLLECTIONPARALLAXICE);
    fields.Add("CDNCOLLECTIONPARALLAXBEACH", &Self::CDNCOLLECTIONPARALLAXBEACH);
    fields.Add("CDNCOLLECTIONPARALLAXJUNGLE", &Self::CDNCOLLECTIONPARALLAXJUNGLE);
    fields.Add("CDNCOLLECTIONPARALLAXTHEATER", &Self::CDNCOLLECTIONPARALLAXTHEATER);
    fields.Add("CDNCOLLECTIONPARALLAXDESERT", &Self::CDNCOLLECTIONPARALLAXDESERT);
    fields.Add("CDNCOLLECTIONPARALLAXSPACE", &Self::CDNCOLLECTIONPARALLAXSPACE);
    fields.Add("CDNCOLLECTIONPARALLAXFOREST", &Self::CDNCOLLECTIONPARALLAXFOREST);
    fields.Add("iceLevel", &Self::iceLevel);
    fields.Add("beachLevel", &Self::beachLevel);
    fields.Add("jungleLevel", &Self::jungleLevel);
    fields.Add("theaterLevel", &Self::theaterLevel);
    fields.Add("desertLevel", &Self::desertLevel);
    fields.Add("moonLevel", &Self::moonLevel);
    fields.Add("forestLevel", &Self::forestLevel);
    fields.Add("CDNCOLLECTIONOBJECTPREFABMODELS", &Self::CDNCOLLECTIONOBJECTPREFABMODELS);
    fields.Add("CDNDECORATIONTHUMBNAILS", &Self::CDNDECORATIONTHUMBNAILS);
    fields.Add("CDNCOLLECTIONBGTEXTURES", &Self::CDNCOLLECTIONBGTEXTURES);
    fields.Add("CDNMINIMAPS", &Self::CDNMINIMAPS);
}

void EssentialCDNFilesManager::CreateInstance(IDownloadManager& downloadManager) {
    auto* manager = Instantiate<EssentialCDNFilesManager>(Prefab::Load("EssentialCDNFilesManager"));
    // An instance that does not win the claim is left unconnected, so results are not handled
    // twice.
    if (manager->ClaimPersistentInstance()) {
        manager->m_downloadManager = &downloadManager;
        // Subscribed before the first request, because a file that is already current can be
        // reported during the request itself.
        downloadManager.DownloadResultEvent.Add(manager, &EssentialCDNFilesManager::HandleDownloadResult);
        manager->RequestMissingFiles();
    }
}

bool EssentialCDNFilesManager::AreAllFilesDownloaded() {
    const auto* manager = Instance();
    // With nothing pending both sides are 0, so the answer is true.
    return manager != nullptr && manager->CountArrived() == std::ssize(manager->m_filesToBeDownloaded);
}

bool EssentialCDNFilesManager::AreAllFilesConfirmed() {
    const auto* manager = Instance();
    // Comparing sizes is enough because the settled names are a subset of the pending ones. Code
    // that changes one set has to keep that so.
    return manager != nullptr && manager->m_settledFiles.size() == manager->m_filesToBeDownloaded.size();
}

std::ptrdiff_t EssentialCDNFilesManager::CountArrived() const {
    // A copy on disk serves, current or not: offline nothing can be confirmed as current, and the newer one is on its
    // way whenever the network allows.
    return std::ranges::count_if(m_filesToBeDownloaded, [this](const std::string& fileName) {
        return m_settledFiles.contains(fileName) || m_downloadManager->IsDownloaded(fileName);
    });
}

float EssentialCDNFilesManager::Ratio(int filesAhead) {
    const auto* manager = Instance();
    if (manager == nullptr) {
        return 0;
    }
    const auto done = static_cast<float>(manager->CountArrived() + filesAhead);
    const auto total = static_cast<float>(manager->m_filesToBeDownloaded.size());
    // With 1 of 4 files there, Ratio(0) gives 0.25 and Ratio(1) gives 0.5. The comparison caps the
    // file ahead at 1 and also covers an empty set, which would otherwise divide 0 by 0.
    return done >= total ? 1 : done / total;
}

void EssentialCDNFilesManager::RequestDownloadOutdatedFilesIfAny() {
    if (auto* manager = Instance(); manager != nullptr && manager->m_downloadManager->IsInitialized()) {
        manager->RequestMissingFiles();
    }
}

void EssentialCDNFilesManager::Reset() {
    if (auto* manager = Instance()) {
        // Both sets are cleared together. Files that have arrived and are current drop out of the
        // total, which then covers only what is still missing.
        manager->m_filesToBeDownloaded.clear();
        manager->m_settledFiles.clear();
        manager->RequestMissingFiles();
    }
}

std::vector<std::string> EssentialCDNFilesManager::GetRequiredFiles() const {
    // Added to the bundle names only; the price table has the same name on each platform.
    const std::string suffix = Application::Platform() == RuntimePlatform::IPhonePlayer ? ".iOS" : "";
    std::vector<std::string> files{PriceTable};
    if (BlimksSaveService::Instance() != nullptr) {
        // Widened to 64 bits before the addition, so a very high level index cannot overflow.
        const int64_t horizon = int64_t{BlimksSaveService::Record().highestLevelCompletedIndex} + LookAheadLevels;
        const std::initializer_list<std::pair<const std::string*, int>> locations{
            {&CDNCOLLECTIONPARALLAXICE, iceLevel},       {&CDNCOLLECTIONPARALLAXBEACH, beachLevel},
            {&CDNCOLLECTIONPARALLAXJUNGLE, jungleLevel}, {&CDNCOLLECTIONPARALLAXTHEATER, theaterLevel},
            {&CDNCOLLECTIONPARALLAXDESERT, desertLevel}, {&CDNCOLLECTIONPARALLAXSPACE, moonLevel},
            {&CDNCOLLECTIONPARALLAXFOREST, forestLevel},
        };
        for (const auto& [fileName, unlockLevel] : locations) {
            // The comparison is strict: with iceLevel at 50, a highest completed index of 40 gives
            // a horizon of 50 and no ice backdrop, while 41 gives 51 and requests it.
            if (unlockLevel < horizon) {
                files.push_back(*fileName + suffix);
            }
        }
    }
    for (const std::string* fileName :
         {&CDNCOLLECTIONOBJECTPREFABMODELS, &CDNDECORATIONTHUMBNAILS, &CDNCOLLECTIONBGTEXTURES, &CDNMINIMAPS}) {
        files.push_back(*fileName + suffix);
    }
    return files;
}

// Can be called repeatedly as progress grows. Before the download manager is initialised no file
// counts as current, so all required files become pending, and those that prove current settle
// once the queue is served.
void EssentialCDNFilesManager::RequestMissingFiles() {
    for (const std::string& fileName : GetRequiredFiles()) {
        if (m_downloadManager->IsDownloadedAndUpToDate(fileName)) {
            // A current file leaves both sets, so a later round measures only its own files and
            // not those of earlier rounds.
            m_filesToBeDownloaded.erase(fileName);
            m_settledFiles.erase(fileName);
        } else {
            m_filesToBeDownloaded.insert(fileName);
            // Asking again for a file that is still queued at this priority leaves its place in
            // the queue unchanged.
            m_downloadManager->RequestDownload(fileName, DEFAULT_DOWNLOAD_PRIORITY);
        }
    }
}

void EssentialCDNFilesManager::HandleDownloadResult(const std::string& fileName, bool isSuccessful) {
    // Failures need no handling, since the download manager tries again by itself. A file that is
    // not listed is reported as a success and settles too, so it does not hold up
    // AreAllFilesConfirmed.
    if (isSuccessful && m_filesToBeDownloaded.contains(fileName)) {
        m_settledFiles.insert(fileName);
    }
}

} // namespace Vektal
