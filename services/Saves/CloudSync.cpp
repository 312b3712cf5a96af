/*
 * Joins the live record with what the cloud holds for the same player and stores the result as one
 * record. Run first gathers the cloud's records into m_remote, then merges, uploads and repeats if
 * another device stored in between, and last deletes the records that the upload replaces. The
 * live record can change during each wait, so its identity is compared after each one, and an
 * empty result tells the caller to start over with a new object.
 */
#include "services/Saves/CloudSync.h"

#include "engine/System/Device.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Saves/RecordMerge.h"
#include "services/Saves/RecordRepair.h"

namespace Vektal {

CloudSync::CloudSync(BlimksSaveService& service, BlimksDynamoDB& cloud)
    : m_service(service), m_live(service.GetPlayerData()), m_cloud(cloud) {}

Task<std::optional<SyncResult>> CloudSync::Run() {
    auto identity = Identity();
    const bool found = co_await FindRecords();
    if (identity != Identity()) {
        co_return std::nullopt;
    }
    if (!m_conflict.empty()) {
        Log::Error("[BlimksSaveService] syncing player data failed. More than one different facebook or apple ids");
    }
    if (!found) {
        co_return SyncResult{.message = m_conflict};
    }

    for (int attempt = 1;; ++attempt) {
        const BlimksPlayerData merged = MergeForUpload();
        // Taken anew after the merge, which may itself have put other account ids into the live
        // record.
        identity = Identity();
        const SavePlayerResult saved = co_await m_cloud.SavePlayer(merged);
        if (identity != Identity()) {
            co_return std::nullopt;
        }
        if (saved.isSuccessful) {
            // Only after a successful upload, when the contents of the old records are stored
            // elsewhere, and before the live record takes the new player id, which the method
            // compares with the old one.
            DeleteSuperseded(merged);
            // Merged rather than assigned, to keep what the player did during the upload.
            m_live = MergePlayerData(m_live, merged);
            m_live.playerId = merged.playerId;
            co_return SyncResult{.isSuccessful = true};
        }
        if (!saved.isOutdated || attempt == MostSaves) {
            Log::Error("[BlimksSaveService] syncing player data failed.");
            co_return SyncResult{};
        }
        // Another device stored a record since this one's were loaded, or one that was not among them: it is taken
        // in as any that was found, rather than overwritten.
        LoadPlayerResult stored = co_await m_cloud.LoadPlayerById(merged.playerId);
        if (identity != Identity()) {
            co_return std::nullopt;
        }
        if (stored.playerData) {
            TakeIn(std::move(*stored.playerData));
        } else if (!stored.notFound) {
            Log::Error("[BlimksSaveService] syncing player data failed.");
            co_return SyncResult{};
        }
    }
}

// True means that an upload may follow, also when the cloud has no record yet. A record already
// stored under its Facebook id needs no search by account.
Task<bool> CloudSync::FindRecords() {
    if (!m_live.facebookId.empty()) {
        return m_live.facebookId == m_live.playerId ? FindByPlayerId() : FindByAccount(Account::Facebook);
    }
    return m_live.appleId.empty() ? FindByPlayerId() : FindByAccount(Account::Apple);
}

Task<bool> CloudSync::FindByAccount(Account account) {
    const bool facebook = account == Account::Facebook;
    const std::string accountId = facebook ? m_live.facebookId : m_live.appleId;
    LoadPlayersResult answer =
        co_await (facebook ? m_cloud.LoadPlayerByFacebookId(accountId) : m_cloud.LoadPlayerByAppleId(accountId));
    if (!answer.isSuccessful) {
        co_return answer.notFound;
    }

    // Gathers the ids of the other kind of account. Records with "a", "a" and none leave one id
    // and can be joined; "a" and "b" belong to different accounts, and the sync stops before
    // anything is merged or marked for deletion.
    OrderedSet<std::string> otherAccounts;
    for (const BlimksPlayerData& record : answer.playerDataList) {
        otherAccounts.Add(facebook ? record.appleId : record.facebookId);
    }
    otherAccounts.Remove("");
    if (otherAccounts.size() > 1) {
        m_conflict = facebook ? "More than one facebook id" : "More than one apple id";
        co_return false;
    }

    for (BlimksPlayerData& record : answer.playerDataList) {
        // In a search by Apple id, a record whose Facebook id is the live player id is merged but
        // not marked for deletion.
        const bool isOwnSocialRecord = !facebook && !record.facebookId.empty() && record.facebookId == m_live.playerId;
        if (record.playerId != accountId && !isOwnSocialRecord) {
            m_idsToDelete.Add(record.playerId);
        }
        TakeIn(std::move(record));
    }
    co_return true;
}

Task<bool> CloudSync::FindByPlayerId() {
    const bool firstSync = m_live.playerId.empty();
    LoadPlayerResult answer =
        co_await m_cloud.LoadPlayerById(firstSync ? BlimksSaveService::GetHashedDeviceId() : m_live.playerId);
    if (firstSync && answer.notFound) {
        // Older builds used the device's id as it is.
        answer = co_await m_cloud.LoadPlayerById(Device::UniqueIdentifier());
    }
    if (!answer.playerData) {
        // Not found is a fair answer, but another failure must stop the sync, or the upload would
        // go ahead without a record that may exist.
        co_return answer.notFound;
    }
    TakeIn(std::move(*answer.playerData));
    if (m_remote->facebookId.empty()) {
        co_return true;
    }

    // The record found belongs to a Facebook account, which may have a record under its own id. If
    // so, both are joined and the first is marked for deletion.
    answer = co_await m_cloud.LoadPlayerById(m_remote->facebookId);
    if (answer.playerData) {
        m_idsToDelete.Add(m_remote->playerId);
        TakeIn(std::move(*answer.playerData));
    }
    co_return answer.isSuccessful || answer.notFound;
}

void CloudSync::TakeIn(BlimksPlayerData record) {
    m_remote = m_remote ? MergePlayerData(*m_remote, record) : std::move(record);
}

BlimksPlayerData CloudSync::MergeForUpload() {
    if (m_remote) {
        // The live record had these first two corrections in Awake; the cloud's gets them before
        // the merge, so that its errors do not spread.
        m_remote->CorrectUnlockedLocations(*CollectionLocationDatabase::Instance());
        m_remote->CorrectRewardedDecorationLocation();
        FixUnlockedNpcData(*m_remote);
        RepairPlacements(m_remote->placematPositions);
    }
    BlimksPlayerData merged = MergePlayerData(m_live, m_remote ? *m_remote : m_live);
    ++merged.saveSequence;
    // With Facebook id "f" and Apple id "a" the record is stored under "f", with "a" alone under
    // "a", and with neither under the hashed device id.
    merged.playerId = merged.facebookId.empty() ? merged.appleId : merged.facebookId;
    if (merged.playerId.empty()) {
        merged.playerId = BlimksSaveService::GetHashedDeviceId();
    }
    if (!merged.wasBackupDataApplied) {
        ApplyBackupData(merged, false);
        // The closing merge would put the restored placements back where the live record has them.
        m_live = merged;
    }
    return merged;
}

void CloudSync::DeleteSuperseded(const BlimksPlayerData& merged) {
    // The live record's old id goes only if the player id and both account ids differ; one id in
    // common is enough to leave it out here.
    if (merged.playerId != m_live.playerId && merged.facebookId != m_live.facebookId &&
        merged.appleId != m_live.appleId) {
        m_idsToDelete.Add(m_live.playerId);
    }
    for (const std::string& id : m_idsToDelete) {
        // The id just uploaded may be among those marked, and deleting it would remove the joined
        // record.
        if (!id.empty() && id != merged.playerId) {
            m_cloud.DeletePlayerById(id);
        }
    }
}

// Leaves out the player id, which the sync itself changes.
std::array<std::string, 3> CloudSync::Identity() const {
    return {m_service.GetUserId(), m_live.facebookId, m_live.appleId};
}

} // namespace Vektal
