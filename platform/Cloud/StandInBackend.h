#pragma once

#include "platform/Cloud/ICloudBackend.h"
#include "platform/Cloud/ICloudStorage.h"

namespace Vektal {

/// Signs anybody in. Lives for a run.
class StandInBackend : public ICloudBackend {
public:
    Task<DependencyStatus> CheckAndFixDependencies() override;
    Task<std::string> SignInAnonymously() override;
};

/// A client of the storage peer at the setting "services.storageUrl". Lives for a run.
class StandInStorage : public ICloudStorage {
public:
    Task<> DownloadToFile(std::string objectPath, std::filesystem::path file) override;
    Task<StorageMetadata> GetMetadata(std::string objectPath) override;
};

} // namespace Vektal
