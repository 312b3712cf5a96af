#pragma once

#include "engine/Core/Singleton.h"
#include "model/Rewards/RewardData.h"

#include <filesystem>
#include <optional>

namespace Vektal {

class IDownloadManager;

/// One purchase bundle: what it gives, and the oldest app version that may show it.
struct IAPBundleData {
    std::string m_bundleId;
    /// Empty for none.
    std::string m_minVersion;
    BoosterTouple m_bundleReward;

    [[nodiscard]] const std::string& BundleId() const { return m_bundleId; }
    [[nodiscard]] const std::string& MinVersion() const { return m_minVersion; }
    [[nodiscard]] const BoosterTouple& BundleReward() const { return m_bundleReward; }

    template <class Visit>
    void Members(Visit& visit) {
        visit("m_bundleId", m_bundleId);
        visit("m_minVersion", m_minVersion);
        visit("m_bundleReward", m_bundleReward);
    }
};

struct IAPBundleCohortDataPair {
    std::string cohort;
    std::vector<IAPBundleData> iapbundles;

    template <class Visit>
    void Members(Visit& visit) {
        visit("cohort", cohort);
        visit("iapbundles", iapbundles);
    }
};

/// The purchase bundles of each cohort. Its file is the encrypted JSON of the cohort list.
class IAPBundleDatabase {
public:
    /// The first bundle of that id among all the pairs of that cohort, in order.
    [[nodiscard]] std::optional<IAPBundleData> GetIapBundleDataById(std::string_view iapId,
                                                                    std::string_view cohortGroup) const;
    /// An empty minimum passes, one that is no version fails; otherwise the app's version must be as high.
    [[nodiscard]] static bool MeetsVersionRequirement(const IAPBundleData& data);
    /// As above, against a given app version; an empty or unreadable one counts as 0.0.0.
    [[nodiscard]] static bool MeetsVersionRequirement(const IAPBundleData& data, std::string_view appVersion);

    void UpdateData(std::vector<IAPBundleCohortDataPair> list) { m_cohortDataList = std::move(list); }
    /// Writes to `filename` with ".json" added.
    bool SaveToJson(const std::filesystem::path& filename) const;
    bool LoadFromJsonFile(const std::filesystem::path& path);
    /// Decrypts and reads the cohort list; false, leaving the list as it was, when it is no such list.
    bool LoadFromJsonString(std::string_view json);

    [[nodiscard]] const std::vector<IAPBundleCohortDataPair>& CohortDataList() const { return m_cohortDataList; }

private:
    std::vector<IAPBundleCohortDataPair> m_cohortDataList;
};

/// Serves the purchase-bundle table of the player's cohort: the built-in copy until the downloaded one is read.
class IAPBundleManager : public Component, public Singleton<IAPBundleManager> {
public:
    static constexpr const char* jsonFileName = "IAPBundleDatabase.json";
    /// The built-in copy.
    static constexpr const char* databaseFilePath = "Store/IAPBundleDatabase.json";

    static void CreateInstance(IDownloadManager& downloadManager);
    /// The bundle of that id for the cohort of the constant "IAP_BUNDLE_DATA_GROUP".
    [[nodiscard]] static std::optional<IAPBundleData> GetIapBundleData(std::string_view iapId);
    [[nodiscard]] static const IAPBundleDatabase& Database() { return s_iapBundleDatabase; }

private:
    void Initialize();
    void OnDownloadManagerReady();
    void HandleDownloadResult(const std::string& fileName, bool isSuccessful);
    static void LoadDownloaded();

    static inline IAPBundleDatabase s_iapBundleDatabase;
    static inline Ref<IDownloadManager> s_downloadManager;
};

} // namespace Vektal
