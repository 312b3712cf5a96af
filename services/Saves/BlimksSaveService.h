#pragma once

#include "engine/Core/Singleton.h"
#include "engine/Core/Task.h"
#include "services/Record/BlimksPlayerData.h"

namespace Vektal {

class IDownloadManager;

struct SyncResult {
    bool isSuccessful = false;
    /// Only when the cloud holds accounts that conflict.
    std::string message;
};

/// Owns the live collection record: loads it when created, saves it on request and on pause and quit, and syncs it with
/// the cloud. The first service to be made; it lasts for the run.
class BlimksSaveService : public Component, public Singleton<BlimksSaveService> {
public:
    static constexpr std::string_view CurrentUserIdKey = "currentUserId";
    static constexpr std::string_view AnonymousUserId = "anonymousUser";

    static void CreateInstance();
    /// The live record of the one instance.
    [[nodiscard]] static BlimksPlayerData& Record();
    /// The live record, or null while there is no instance.
    [[nodiscard]] static BlimksPlayerData* RecordIfAny();
    /// The cloud id of a player without an account.
    [[nodiscard]] static std::string GetHashedDeviceId();
    [[nodiscard]] static BlimksPlayerData GetNewSave() { return BlimksPlayerData::ForNewPlayer(); }
    /// Notes in the record how to reach this device with notifications.
    static void AddLocalSwrveID(BlimksPlayerData& record);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Save(false); }

    /// Has the cloud client fetch its addresses, once the download manager is ready.
    void InitDynamo(IDownloadManager& downloadManager);

    /// Always the same object, but a sync or a change of user replaces its contents: keep nothing that points into its
    /// lists across frames.
    [[nodiscard]] BlimksPlayerData& GetPlayerData() { return m_playerData; }
    [[nodiscard]] const std::string& GetUserId() const { return m_userId; }

    /// Writes at once. Ask for a sync after anything of value: rewards, purchases, progress. False when the record
    /// could not be written: it is kept in memory, and the service tries again every few seconds.
    bool Save(bool shouldSync);
    /// Does not save.
    void ClearLocalPlayerData() { m_playerData = GetNewSave(); }

    /// Loads that user's slot. Without one, the live record moves to the new user.
    void SetUser(const std::string& newUserId);
    void SetFacebookUser(const std::string& facebookId);
    void SetAppleUserId(const std::string& appleId);

    /// Fails at once while another sync runs. Does not save locally.
    Task<SyncResult> SyncPlayerData();
    [[nodiscard]] bool IsSyncingPlayerData() const { return m_isSyncingPlayerData; }
    /// Waits for a sync that runs, which would refuse a new one at once, then syncs; fails without the service.
    static Task<SyncResult> SyncWhenFree();
    Task<bool> DeletePlayerDataFromServer(const std::string& playerId);

    /// Set by a successful sync; a sign-in clears it.
    bool cloudSyncSuccessful = false;

private:
    /// The user that "currentUserId" names; where it is damaged, or names no slot, the one that the copy of the
    /// preferences names, else the anonymous user.
    static std::string ChooseUser();
    Task<> SyncAndLog();
    void EnsurePlayerId();

    std::string m_userId;
    BlimksPlayerData m_playerData;
    bool m_isSyncingPlayerData = false;
    /// Whether the last save was written, and when it was tried, in real seconds.
    bool m_saved = true;
    double m_lastTry = 0;
};

} // namespace Vektal
