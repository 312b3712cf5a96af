#pragma once

#include "engine/Core/Task.h"
#include "engine/Util/DateTime.h"
#include "platform/ServiceError.h"

#include <filesystem>

namespace Vektal {

struct StorageMetadata {
    int64_t generation = 0;
    DateTime updated;
};

/// The backend's file storage. An object's path is such as "/Production/Localization.csv"; the first slash is optional.
/// Tasks fail with a ServiceError.
class ICloudStorage {
public:
    /// The whole message of the failure for an object that is not there.
    static constexpr std::string_view MissingObjectMessage = "Object does not exist at location.";

    virtual ~ICloudStorage() = default;

    /// Replaces the local file whole, or leaves it as it was.
    virtual Task<void> DownloadToFile(std::string objectPath, std::filesystem::path file) = 0;
    virtual Task<StorageMetadata> GetMetadata(std::string objectPath) = 0;
};

} // namespace Vektal
