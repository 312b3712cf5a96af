/*
 * Keeps one player's record in memory and moves it between a local slot per user, the preference
 * that names the current user, and the cloud. Awake picks the user, loads the slot and corrects
 * the record; from then on other code changes the record in place and calls Save. A sign-in goes
 * through SetUser, which may swap the whole record. Syncs run one at a time, each through a
 * CloudSync that works on this same record while the game goes on.
 */
#include "services/Saves/BlimksSaveService.h"

#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Prefab.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/SaveHealth.h"
#include "engine/System/Device.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Strings.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "platform/LiveOps/ILiveOps.h"
#include "platform/Platform.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Record/IdLists.h"
#include "services/Saves/CloudSync.h"
#include "services/Saves/LocalSaver.h"

namespace Vektal {

void BlimksSaveService::CreateInstance() {
    if (Instance() == nullptr) {
        Instantiate(Prefab::Load("BlimksSaveService"));
    }
}

BlimksPlayerData& BlimksSaveService::Record() {
    if (Instance() == nullptr) {
        throw std::logic_error("There is no collection record before BlimksSaveService::CreateInstance");
    }
    return Instance()->m_playerData;
}

BlimksPlayerData* BlimksSaveService::RecordIfAny() {
    return Instance() != nullptr ? &Instance()->m_playerData : nullptr;
}

std::string BlimksSaveService::GetHashedDeviceId() {
    return Crypto::ToHex(Crypto::Sha256(Device::UniqueIdentifier()));
}

void BlimksSaveService::AddLocalSwrveID(BlimksPlayerData& record) {
    IdLists::AddOnce(record.swrveIds, "android:" + Platform::LiveOps().UserId());
}

void BlimksSaveService::Awake() {
    if (!ClaimPersistentInstance()) {
        return;
    }
    const std::string userId = ChooseUser();
    m_playerData = LocalSaver::Load(userId).value_or(GetNewSave());
    // Set only once the record is loaded: if loading throws, the user stays empty and Save refuses
    // to write over the player's slot.
    m_userId = userId;
    m_playerData.ConvertCoinsToBlimkberries();
    m_playerData.CorrectUnlockedLocations(*CollectionLocationDatabase::Instance());
    m_playerData.CorrectRewardedDecorationLocation();
}

// The stored name wins if it has a slot, then the kept copy's, then the anonymous user. With "u1"
// stored but without a slot, and "u2" kept with one, the result is "u2". Neither name present is
// an ordinary first start and gives the anonymous user without a warning.
std::string BlimksSaveService::ChooseUser() {
    // Each save writes the user's slot before it names the user, so a name stands only where its slot does.
    const auto names = [](const std::optional<std::string>& userId) {
        return userId && !userId->empty() &&
               (LocalSaver::HasSaveData(*userId) || Preferences::GetKeptString(*userId).has_value());
    };
    const std::optional<std::string> stored = Preferences::GetStored(CurrentUserIdKey);
    if (names(stored)) {
        return *stored;
    }
    const std::optional<std::string> kept = Preferences::GetKeptString(CurrentUserIdKey);
    if (!stored && !kept) {
        return std::string(AnonymousUserId);
    }
    std::string userId = names(kept) ? *kept : std::string(AnonymousUserId);
    Log::Warning("Error: the preference {} holds \"{}\", which names no save; the collection record of {} is used",
                 CurrentUserIdKey, stored.value_or("nothing"), userId);
    // Without a slot nothing was recovered, as the player then starts from a new record.
    if (LocalSaver::HasSaveData(userId) || Preferences::GetKeptString(userId)) {
        SaveHealth::Restored(fmt::format("The name of the collection record's user ({})", CurrentUserIdKey));
    }
    return userId;
}

void BlimksSaveService::OnApplicationPause(bool paused) {
    if (paused) {
        Save(false);
    }
}

void BlimksSaveService::InitDynamo(IDownloadManager& downloadManager) {
    GetComponent<BlimksDynamoDB>()->Init(downloadManager);
}

bool BlimksSaveService::Save(bool shouldSync) {
    // No user means that loading broke off, and the record is not the player's.
    if (m_userId.empty()) {
        return false;
    }
    // The slot first: after a crash between the two, the next start must not look for a slot that is not there.
    m_saved = LocalSaver::Save(m_userId, m_playerData);
    // The name is written only when it changes, and only where a slot exists, even an older one
    // that this save failed to replace.
    if (Preferences::GetString(CurrentUserIdKey) != m_userId && LocalSaver::HasSaveData(m_userId)) {
        Preferences::SetString(CurrentUserIdKey, m_userId);
        // Preferences::Save stands first so that it runs even when the slot could not be written;
        // either failure makes the result false.
        m_saved = Preferences::Save() && m_saved;
    }
    m_lastTry = Time::RealSinceStartup();
    // The sync is not waited for, so the result tells of the local write only.
    if (shouldSync) {
        SyncAndLog();
    }
    return m_saved;
}

// Each try renews m_lastTry, so a lasting failure leads to one attempt per RetrySeconds rather
// than one per frame.
void BlimksSaveService::Update() {
    if (!m_saved && Time::RealSinceStartup() - m_lastTry >= SaveHealth::RetrySeconds) {
        Save(false);
    }
}

// A player who signs in for the first time on this device keeps the progress made so far, as the
// record stays and only the slot for the next save changes. The user id changes last, so a load
// that throws leaves the old user with the old record.
void BlimksSaveService::SetUser(const std::string& newUserId) {
    if (newUserId.empty() || newUserId == m_userId) {
        return;
    }
    if (LocalSaver::HasSaveData(newUserId)) {
        m_playerData = LocalSaver::Load(newUserId).value_or(GetNewSave());
    }
    m_userId = newUserId;
}

void BlimksSaveService::SetFacebookUser(const std::string& facebookId) {
    // Comes first because it may replace the record, and with it an id set earlier.
    SetUser(facebookId);
    m_playerData.facebookId = facebookId;
    EnsurePlayerId();
}

void BlimksSaveService::SetAppleUserId(const std::string& appleId) {
    if (appleId.empty()) {
        return;
    }
    m_playerData.appleId = appleId;
    // A Facebook account takes precedence: its record only notes the Apple id and stays in its own
    // slot.
    if (m_playerData.facebookId.empty()) {
        SetUser(appleId);
        EnsurePlayerId();
    }
}

void BlimksSaveService::EnsurePlayerId() {
    if (m_playerData.playerId.empty()) {
        m_playerData.playerId = GetHashedDeviceId();
    }
}

Task<SyncResult> BlimksSaveService::SyncWhenFree() {
    // The wait also ends when the instance is gone, which is why it is fetched again and checked
    // below.
    co_await Until([] { return Instance() == nullptr || !Instance()->IsSyncingPlayerData(); });
    BlimksSaveService* saves = Instance();
    co_return saves != nullptr ? co_await saves->SyncPlayerData() : SyncResult{};
}

Task<SyncResult> BlimksSaveService::SyncPlayerData() {
    Log::Info("[BlimksSaveService] SyncPlayerData: isSyncingPlayerData = {}", Strings::FromBool(m_isSyncingPlayerData));
    if (std::exchange(m_isSyncingPlayerData, true)) {
        co_return SyncResult{};
    }
    std::optional<SyncResult> result;
    try {
        // An empty result means that the user or an account id changed during the run. What was
        // found belongs to the former identity, so a new CloudSync starts from nothing.
        while (!result) {
            CloudSync sync(*this, *GetComponent<BlimksDynamoDB>());
            result = co_await sync.Run();
        }
    } catch (const std::exception&) {
        Log::CurrentException("the cloud sync");
        result.emplace();
    }
    // Reached after an exception too; a flag left set would refuse each later sync and keep
    // SyncWhenFree waiting.
    m_isSyncingPlayerData = false;
    // A later failure does not take back an earlier success.
    cloudSyncSuccessful = cloudSyncSuccessful || result->isSuccessful;
    co_return *result;
}

Task<> BlimksSaveService::SyncAndLog() {
    if (const SyncResult result = co_await SyncPlayerData(); result.isSuccessful) {
        Log::Info("Remote Save Successful.");
    } else {
        Log::Info("Remote Save Failed: {}", result.message);
    }
}

Task<bool> BlimksSaveService::DeletePlayerDataFromServer(const std::string& playerId) {
    return GetComponent<BlimksDynamoDB>()->DeletePlayerById(playerId);
}

} // namespace Vektal
