#pragma once

#include "platform/Cloud/ICloudStorage.h"
#include "services/Backend/FbModule.h"

namespace Vektal {

struct FbGetDataResult {
    bool IsSuccess = false;
    StorageMetadata result;
};

/// Names the stored object that the storage module looks up.
class CloudStorageReference : public FbScriptable {
public:
    static void Describe(Fields<CloudStorageReference>& fields);

    [[nodiscard]] std::string ResourcePath() const override { return {}; }

    std::string urlRef;
};

class FireStorage : public FireExecuter {
public:
    /// Looks up the object that `CloudStorageReference` names. Always answers; a failure is in the result.
    Task<FbGetDataResult> GetDataFromStorage();
};

/// The file storage of the cloud backend.
class FbStorage : public FbModule {
public:
    Task<FbGetDataResult> GetStoreData() { return m_storageData->GetDataFromStorage(); }

private:
    void Init() override { m_storageData = &FireExecuter::Get<FireStorage>(); }

    Ref<FireStorage> m_storageData;
};

} // namespace Vektal
