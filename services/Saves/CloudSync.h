#pragma once

#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

/// One attempt to bring the live record and the player's cloud records together: finds them, merges them, stores the
/// result and deletes what it supersedes. The game goes on changing the live record all the while.
class CloudSync : public Object {
public:
    CloudSync(BlimksSaveService& service, BlimksDynamoDB& cloud);

    /// None when the player signed in meanwhile. What was loaded is then not that account's, and a new attempt is due.
    Task<std::optional<SyncResult>> Run();

private:
    enum class Account { Facebook, Apple };
    /// Saves of one attempt, each after taking in a record that another device stored meanwhile.
    static constexpr int MostSaves = 3;

    // Each fills `m_remote`. False unless the cloud's answer was clear: to go on would overwrite a record unseen.
    Task<bool> FindRecords();
    Task<bool> FindByAccount(Account account);
    Task<bool> FindByPlayerId();

    void TakeIn(BlimksPlayerData record);
    /// The live record merged with what was found, numbered one past both.
    [[nodiscard]] BlimksPlayerData MergeForUpload();
    void DeleteSuperseded(const BlimksPlayerData& merged);
    /// The user and the account ids, which a sign-in changes.
    [[nodiscard]] std::array<std::string, 3> Identity() const;

    BlimksSaveService& m_service;
    BlimksPlayerData& m_live;
    BlimksDynamoDB& m_cloud;
    std::optional<BlimksPlayerData> m_remote;
    OrderedSet<std::string> m_idsToDelete;
    std::string m_conflict;
};

} // namespace Vektal
