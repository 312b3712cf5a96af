#pragma once

namespace Vektal {

class IDownloadManager;

/// Fetches the two large bundles, music and backgrounds, long before the village asks for them.
namespace PredownloadAssets {

/// Asks for those that are missing or outdated as soon as the download manager is ready. Nothing waits for them.
void Initialize(IDownloadManager* downloadManager);

} // namespace PredownloadAssets
} // namespace Vektal
