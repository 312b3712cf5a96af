#include "services/Backend/FbStorage.h"

#include "engine/Data/Fields.h"
#include "platform/Platform.h"

namespace Vektal {

void CloudStorageReference::Describe(Fields<CloudStorageReference>& fields) {
    fields.Add("urlRef", &CloudStorageReference::urlRef);
}

Task<FbGetDataResult> FireStorage::GetDataFromStorage() {
    const std::string path = FbScriptable::Get<CloudStorageReference>().urlRef;
    try {
        co_return FbGetDataResult{.IsSuccess = true, .result = co_await Platform::CloudStorage().GetMetadata(path)};
    } catch (const TaskCancelled&) {
        co_return FbGetDataResult{};
    } catch (const ServiceError&) {
        co_return FbGetDataResult{};
    }
}

} // namespace Vektal
