/*
 * Chooses which location table is in use and answers look-ups from it. CreateInstance connects the
 * downloads, which may put an earlier download to use at once, and then refreshes the player's
 * record. A finished download goes through LoadJsonFileFromCDN, which checks the table before it
 * replaces the one in use. The look-ups share GetLocationConfigData, which turns to the built-in
 * table if none has been chosen by then.
 */
#include "services/Catalogues/LocationManager.h"

#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Clock.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void LocationManager::Describe(Fields<LocationManager>& fields) {
    fields.Add("localLocationDatabase", &LocationManager::m_localLocationDatabase);
}

void LocationManager::CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager) {
    auto* manager = Instantiate<LocationManager>(Prefab::Load("LocationManager"));
    Scenes::KeepAcrossScenes(manager->GetNode());
    SetInstance(manager);
    // Downloads come first because the refresh below reads cooldowns through
    // GetLocationRewardConfig. In the other order it would use the built-in table even when a
    // downloaded one is on disk.
    if (downloadManager != nullptr) {
        manager->FollowDownloads(*downloadManager);
    }
    if (saveService != nullptr) {
        manager->RefreshPlayerLocations(*saveService);
    }
}

std::optional<LocationConfigData> LocationManager::GetLocationConfigData(std::string_view locationId) {
    if (!m_locationConfig) {
        LoadLocalJsonFile();
    }
    const LocationConfigData* config = m_locationConfig ? m_locationConfig->GetLocationConfigData(locationId) : nullptr;
    return config != nullptr ? std::optional(*config) : std::nullopt;
}

std::optional<LocationBlimkData> LocationManager::GetLocationKeyBlimk(std::string_view locationId) {
    // An unknown location is answered from a default record, so callers need not tell it apart
    // from a location that is known but configures nothing here. The three look-ups below do the
    // same.
    return GetLocationConfigData(locationId).value_or(LocationConfigData()).keyBlimk;
}

std::optional<LocationBlimkData> LocationManager::GetLocationStoryBlimk(std::string_view locationId) {
    return GetLocationConfigData(locationId).value_or(LocationConfigData()).storyBlimk;
}

std::optional<LocationDecorationSet> LocationManager::GetLocationDecorationSet(std::string_view locationId) {
    return GetLocationConfigData(locationId).value_or(LocationConfigData()).decorationSet;
}

std::optional<LocationRewardConfig> LocationManager::GetLocationRewardConfig(std::string_view locationId) {
    return GetLocationConfigData(locationId).value_or(LocationConfigData()).rewardConfig;
}

bool LocationManager::IsMandatoryDecoration(std::string_view decorationId) const {
    return m_locationConfig && std::ranges::any_of(m_locationConfig->data, [&](const LocationConfigData& config) {
               return config.decorationSet &&
                      std::ranges::count(config.decorationSet->mandatoryDecorations, decorationId) > 0;
           });
}

void LocationManager::FollowDownloads(IDownloadManager& downloadManager) {
    m_downloadManager = &downloadManager;
    // A copy from an earlier run is put to use before anything is requested, so it can serve
    // without waiting for the network. The manager must be stored by now, since this call reads
    // it.
    LoadJsonFileFromCDN();
    // Added before a download can be requested below, so that its result is not missed.
    downloadManager.DownloadResultEvent.Add(this, &LocationManager::HandleDownloadEvent);
    if (downloadManager.IsInitialized()) {
        TryDownloadFromCDN();
    } else {
        downloadManager.InitializedEvent.Add(this, &LocationManager::TryDownloadFromCDN);
    }
}

void LocationManager::LoadJsonFileFromCDN() {
    if (!m_downloadManager->IsDownloaded(jsonFileName)) {
        return;
    }
    const auto path = m_downloadManager->GetDownloadedFilePath(jsonFileName);
    // Read into a separate table, so that a refused file leaves the rows of `m_downloadedDatabase`
    // as they were.
    LocationConfigDatabase downloaded;
    // The ids are compared only if the file could be found and loaded; otherwise the fixed text is
    // the fault. No value means that the table is accepted.
    const std::optional<std::string> fault =
        path && downloaded.LoadFromJsonFile(*path) ? downloaded.FindUnknownId() : "it is damaged or cut short";
    if (fault) {
        Log::Warning("{} was refused, since {}; the built-in locations serve", jsonFileName, *fault);
        LoadLocalJsonFile();
        return;
    }
    // Only the rows are exchanged. The database object stays in place, so `m_locationConfig`
    // remains valid if it already points here.
    m_downloadedDatabase.data = std::move(downloaded.data);
    m_locationConfig = &m_downloadedDatabase;
}

void LocationManager::TryDownloadFromCDN() {
    if (!m_downloadManager->IsDownloadedAndUpToDate(jsonFileName)) {
        m_downloadManager->RequestDownload(jsonFileName);
    }
}

void LocationManager::HandleDownloadEvent(const std::string& fileName, bool isSuccessful) {
    // The event reports other files' downloads too.
    if (fileName != jsonFileName) {
        return;
    }
    if (isSuccessful) {
        LoadJsonFileFromCDN();
    } else {
        LoadLocalJsonFile();
    }
}

void LocationManager::LoadLocalJsonFile() {
    // Without a built-in table, the choice stays as it is.
    if (m_localLocationDatabase) {
        m_locationConfig = m_localLocationDatabase;
    }
}

void LocationManager::CheckToAddLocations(BlimksPlayerData& record) {
    if (const CollectionLocationDatabase* locations = CollectionLocationDatabase::Instance()) {
        for (const std::string& id : locations->GetAllUnlockedLocationIds(record.highestLevelCompletedIndex)) {
            record.AddPlayerLocation(id);
        }
    }
}

void LocationManager::RefreshPlayerLocations(BlimksSaveService& saveService) {
    BlimksPlayerData& record = saveService.GetPlayerData();
    // Must come before the loop, which uses the result of GetPlayerLocation without a null check
    // and so relies on every unlocked location having an entry.
    CheckToAddLocations(record);
    for (const std::string& id :
         CollectionLocationDatabase::Instance()->GetAllUnlockedLocationIds(record.highestLevelCompletedIndex)) {
        const std::int64_t cycleStart = record.GetPlayerLocation(id)->lastTimeRequested;
        const auto rewards = GetLocationRewardConfig(id);
        // Only a cycle that has started and whose cooldown has fully passed is reset. With a
        // cooldown of 8 hours and a start at 9:00, it still stands at exactly 17:00 and is reset
        // by a refresh after that. A location without a reward configuration is left alone.
        if (rewards && cycleStart != PlayerRequestLocationData::NotStarted &&
            DateTime(cycleStart).AddHours(rewards->collectCooldown) < Clock::Now()) {
            record.ResetPlayerLocationRequest(id);
        }
    }
}

} // namespace Vektal
