#pragma once

#include "Blimks/Store/StoreItemDatabase.h"
#include "engine/Core/Singleton.h"

#include <optional>

namespace Vektal {

class IDownloadManager;

/// Serves the product ids that the purchase service registers: those of the downloaded "IAPSKUs.json", once it is read.
/// When the file is ready it starts the purchase service's initializer. It lives for the run.
class StoreItemManager : public Component, public Singleton<StoreItemManager> {
public:
    static constexpr const char* IapSkusJsonFile = "IAPSKUs.json";

    static void CreateInstance(IDownloadManager& downloadManager);
    /// Empty until the file has been read.
    [[nodiscard]] static std::vector<std::string> GetIAPSkus();

    void Start() override;

private:
    void ReadSkus();
    void OnDownloadManagerReady();
    void HandleDownloadResult(const std::string& fileName, bool isSuccessful);

    Ref<IDownloadManager> m_downloadManager;
    StoreItemDatabase m_storeItemDatabase;
    std::optional<std::vector<std::string>> m_skus;
    int cdnFileCount = 0;
};

} // namespace Vektal
