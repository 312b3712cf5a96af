#pragma once

namespace Vektal {

class IDownloadManager;

namespace PublisherServices {

/// Makes the publisher's persistent objects and subscribes them to what the lower layers announce. The bootstrap calls
/// it before the first scene; a second call does nothing. Without a download manager there is no A/B table.
void Create(IDownloadManager* downloadManager);

} // namespace PublisherServices
} // namespace Vektal
