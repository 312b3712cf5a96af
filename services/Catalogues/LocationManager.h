#pragma once

#include "engine/Core/Singleton.h"
#include "services/Catalogues/LocationConfigDatabase.h"

namespace Vektal {

class BlimksPlayerData;
class BlimksSaveService;
class IDownloadManager;

/// Answers for each location's configuration, from the downloaded table once there is one and from the built-in one
/// until then. It lives for the run. Answers are copies, because a download can replace the table at any time.
class LocationManager : public Component, public Singleton<LocationManager> {
public:
    static constexpr const char* jsonFileName = "LocationConfigDatabase.json";

    static void Describe(Fields<LocationManager>& fields);
    /// Also brings the collection record's gift cycles up to date. Without a download manager nothing is fetched.
    static void CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager);

    std::optional<LocationConfigData> GetLocationConfigData(std::string_view locationId);
    std::optional<LocationBlimkData> GetLocationKeyBlimk(std::string_view locationId);
    std::optional<LocationBlimkData> GetLocationStoryBlimk(std::string_view locationId);
    std::optional<LocationDecorationSet> GetLocationDecorationSet(std::string_view locationId);
    std::optional<LocationRewardConfig> GetLocationRewardConfig(std::string_view locationId);
    /// Gives the record a request state for each location that its level has opened, which timed requests and gifts
    /// need. At start-up and again whenever the village opens, since levels won meanwhile open locations.
    static void CheckToAddLocations(BlimksPlayerData& record);
    /// In any location. False until a table is in use: unlike the look-ups above, this one does not start using one.
    [[nodiscard]] bool IsMandatoryDecoration(std::string_view decorationId) const;

private:
    void FollowDownloads(IDownloadManager& downloadManager);
    void LoadJsonFileFromCDN();
    void TryDownloadFromCDN();
    void HandleDownloadEvent(const std::string& fileName, bool isSuccessful);
    void LoadLocalJsonFile();
    void RefreshPlayerLocations(BlimksSaveService& saveService);

    Ref<LocationConfigDatabase> m_localLocationDatabase;
    Ref<IDownloadManager> m_downloadManager;
    LocationConfigDatabase m_downloadedDatabase;
    /// One of the two, or neither yet.
    Ref<LocationConfigDatabase> m_locationConfig;
};

} // namespace Vektal
