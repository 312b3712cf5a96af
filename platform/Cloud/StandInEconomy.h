#pragma once

#include "platform/Cloud/IEconomy.h"

namespace Vektal {

/// The economy of content/economy. Lives for a run; the player's holdings are kept in the profile.
class StandInEconomy : public IEconomy {
public:
    StandInEconomy();

    Task<EconomyConfiguration> SyncConfiguration() override;
    Task<std::vector<PlayerBalance>> GetBalances(int itemsPerFetch) override;
    Task<std::vector<PlayersInventoryItem>> GetInventory(int itemsPerFetch) override;
    Task<MakeVirtualPurchaseResult> MakeVirtualPurchase(std::string purchaseId) override;
    Task<PlayerBalance> IncrementBalance(std::string currencyId, int amount) override;

    /// Makes the next call fail with a RateLimitError.
    void RateLimitNextCall(int retryAfterSeconds) { m_retryAfterSeconds = retryAfterSeconds; }

private:
    class Account;
    Task<Account> Call();

    std::optional<int> m_retryAfterSeconds;
};

} // namespace Vektal
