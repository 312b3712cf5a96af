/*
 * Requests the large bundles through the download manager, at once or when it reports that it is
 * ready.
 */
#include "app/Boot/PredownloadAssets.h"

#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/System/Application.h"

namespace Vektal {
namespace {

constexpr std::array Bundles{"musicbundle", "bgtextures_v2"};

void DownloadBundles(IDownloadManager& downloadManager) {
    // On an iPhone the first file is "musicbundle.iOS", elsewhere plain "musicbundle".
    const std::string suffix = Application::Platform() == RuntimePlatform::IPhonePlayer ? ".iOS" : "";
    for (const char* bundle : Bundles) {
        if (const std::string file = bundle + suffix; !downloadManager.IsDownloadedAndUpToDate(file)) {
            downloadManager.RequestDownload(file);
        }
    }
}

} // namespace

void PredownloadAssets::Initialize(IDownloadManager* downloadManager) {
    if (downloadManager == nullptr) {
        return;
    }
    if (downloadManager->IsInitialized()) {
        DownloadBundles(*downloadManager);
    } else {
        // A free function has no object to own the listener, so the manager itself serves as
        // owner, reached by a cast from its interface.
        downloadManager->InitializedEvent.Add(dynamic_cast<Object*>(downloadManager),
                                              [downloadManager] { DownloadBundles(*downloadManager); });
    }
}

} // namespace Vektal
