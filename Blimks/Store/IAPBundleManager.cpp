/*
 * Keeps the table of purchase bundles and looks bundles up by id and cohort. At start the manager
 * reads the built-in copy, replaces it with a downloaded file if there is one, and asks the
 * download manager for a new file when that one is missing or out of date. A successful download
 * replaces the table again. The table is static, so lookups need no instance, but before
 * CreateInstance has run they find it empty.
 */
#include "Blimks/Store/IAPBundleManager.h"

#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/System/Application.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Strings.h"
#include "engine/Util/Version.h"
#include "services/Constants/GameConstants.h"
#include "services/Encryption/Encryption.h"

namespace Vektal {

// A cohort may appear in several pairs, so a miss in one doesn't end the search: with pairs A{x},
// B{y}, A{z}, looking up z for A passes the first two and finds it in the third. The result is a
// copy and outlives a reload of the table.
std::optional<IAPBundleData> IAPBundleDatabase::GetIapBundleDataById(std::string_view iapId,
                                                                     std::string_view cohortGroup) const {
    for (const IAPBundleCohortDataPair& pair : m_cohortDataList) {
        if (pair.cohort != cohortGroup) {
            continue;
        }
        const auto found = std::ranges::find(pair.iapbundles, iapId, &IAPBundleData::BundleId);
        if (found != pair.iapbundles.end()) {
            return *found;
        }
    }
    return std::nullopt;
}

bool IAPBundleDatabase::MeetsVersionRequirement(const IAPBundleData& data) {
    return MeetsVersionRequirement(data, Application::Version());
}

bool IAPBundleDatabase::MeetsVersionRequirement(const IAPBundleData& data, std::string_view appVersion) {
    if (data.MinVersion().empty()) {
        return true;
    }
    const auto minimum = Version::Parse(Strings::Trim(data.MinVersion()));
    if (!minimum) {
        return false;
    }
    // An unreadable app version thus fails a minimum such as 1.2.0, while a bundle without a
    // minimum has already passed above.
    const Version app = Version::Parse(Strings::Trim(appVersion)).value_or(Version{0, 0, 0});
    return app >= *minimum;
}

bool IAPBundleDatabase::SaveToJson(const std::filesystem::path& filename) const {
    std::filesystem::path path = filename;
    // `+=` appends to the name itself, where `/=` would add a directory level. "Bundles" becomes
    // "Bundles.json", and "Bundles.json" would become "Bundles.json.json". LoadFromJsonFile adds
    // nothing and needs the full name.
    path += ".json";
    return Files::Write(path, Encryption::Encrypt(ToJson(m_cohortDataList).dump()));
}

bool IAPBundleDatabase::LoadFromJsonFile(const std::filesystem::path& path) {
    const auto text = Files::Read(path);
    return text && LoadFromJsonString(*text);
}

bool IAPBundleDatabase::LoadFromJsonString(std::string_view json) {
    // The built-in copy is plain; a downloaded one is encrypted.
    const std::string plain = Encryption::TryDecrypt(json).value_or(std::string(json));
    // The last argument turns exceptions off: malformed text gives a discarded value, which is no
    // array and so fails the check below.
    const Json parsed = Json::parse(plain, nullptr, false);
    // Read into a local list first, so that a failure halfway leaves the table in use untouched.
    std::vector<IAPBundleCohortDataPair> list;
    if (!parsed.is_array() || !FromJson(parsed, list)) {
        Log::Warning("The purchase bundles are no list of cohorts");
        return false;
    }
    m_cohortDataList = std::move(list);
    return true;
}

void IAPBundleManager::CreateInstance(IDownloadManager& downloadManager) {
    // Must be set before Initialize, which otherwise stops after the built-in copy.
    s_downloadManager = &downloadManager;
    auto* manager = Scenes::CreatePersistent<IAPBundleManager>("IAPBundleManager");
    SetInstance(manager);
    manager->Initialize();
}

std::optional<IAPBundleData> IAPBundleManager::GetIapBundleData(std::string_view iapId) {
    // The table holds all cohorts and the group is read at each lookup, so a changed constant
    // takes effect without a reload.
    return s_iapBundleDatabase.GetIapBundleDataById(iapId, GameConstants::GetString("IAP_BUNDLE_DATA_GROUP"));
}

void IAPBundleManager::Initialize() {
    s_iapBundleDatabase = {};
    if (const auto builtIn = Resources::ReadText(databaseFilePath)) {
        s_iapBundleDatabase.LoadFromJsonString(*builtIn);
    }
    if (!s_downloadManager) {
        return;
    }
    // Being downloaded is enough here, even if out of date: the older file serves until
    // OnDownloadManagerReady has fetched a newer one.
    if (s_downloadManager->IsDownloaded(jsonFileName)) {
        LoadDownloaded();
    }
    if (s_downloadManager->IsInitialized()) {
        OnDownloadManagerReady();
    } else {
        s_downloadManager->InitializedEvent.Add(this, &IAPBundleManager::OnDownloadManagerReady);
    }
}

void IAPBundleManager::OnDownloadManagerReady() {
    // Runs directly from Initialize or through the event; in the latter case this keeps a repeated
    // event from requesting the file again.
    s_downloadManager->InitializedEvent.RemoveAll(this);
    if (s_downloadManager->IsDownloadedAndUpToDate(jsonFileName)) {
        return;
    }
    // Removing first keeps a single subscription, so one result loads the table once.
    s_downloadManager->DownloadResultEvent.Remove(this, &IAPBundleManager::HandleDownloadResult);
    s_downloadManager->DownloadResultEvent.Add(this, &IAPBundleManager::HandleDownloadResult);
    s_downloadManager->RequestDownload(jsonFileName, DownloadPriority::Normal);
}

void IAPBundleManager::HandleDownloadResult(const std::string& fileName, bool isSuccessful) {
    // The event carries a file name, and results for other files are ignored. After a failed
    // download the table stays as it is.
    if (isSuccessful && fileName == jsonFileName) {
        LoadDownloaded();
    }
}

// A table that does not read leaves no bundles rather than the old ones.
void IAPBundleManager::LoadDownloaded() {
    s_iapBundleDatabase = {};
    const auto path = s_downloadManager->GetDownloadedFilePath(jsonFileName);
    if (path) {
        s_iapBundleDatabase.LoadFromJsonFile(*path);
    }
}

} // namespace Vektal
